# cmake -DBUILD_DIR=... -DTARGET=... -DEXPECT=regex -P expect_build_failure.cmake
# Builds TARGET and succeeds only if the build fails with output matching EXPECT.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} built, but it must not:\n${output}")
endif()
if(NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "${TARGET} failed, but not with \"${EXPECT}\":\n${output}")
endif()
message(STATUS "${TARGET} fails to build, as it must")
