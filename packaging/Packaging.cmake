# The Debian package, made by CPack from what `cmake --install` installs
# (scripts/package.sh configures it for /usr with the program in /usr/games).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vanto14)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the vanto14 authors")
set(CPACK_PACKAGE_CONTACT "The vanto14 authors <vanto14@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossword player for a 1995 series and .puz, .ipuz, .jpz, .xd files")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_OUTPUT_FILE_PREFIX .)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # vanto14_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries dpkg-shlibdeps finds: the fonts the print module
# embeds in a printed sheet, which it loads by their file.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The long description, below the summary CPack puts first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
vanto14 is a crossword player. It comes with Puzzle #14 of a weekly series
of May 15, 1995, a 13x13 grid with 29 across and 29 down clues, and the twelve
weeks after it, Puzzles #15 to #26, and it plays crossword files of the
formats .puz, .ipuz, .jpz and .xd with grids of 3x3 to 21x21 squares. The
title, the grid with its clue numbers, the clues of the square under the
cursor and, on request, the whole solution are 640x480 pictures of 16
colours drawn from vector artwork.

It is played with the keyboard, or by clicking or tapping a square to move
there: letters are typed into the squares, a rebus square takes several,
and on leaving the game offers to save them and offers them again the next
time. A headless mode runs key scripts and writes screenshots for tests,
--export converts a puzzle from one of the four formats into another, and
--export NAME.pdf prints it as a sheet for A4 or US Letter paper.")

# Files and folders as Debian wants them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
