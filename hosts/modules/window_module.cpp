// Finding and loading the program's modules.
#include "hosts/modules/window_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace vanto {

namespace {

std::string joined(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // An empty folder gets no slash, so the result stays the bare name and does not become a path
  // from the root.
  if (!path.empty() && path.back() != '/') path += '/';
  return path.append(name);
}

}  // namespace

std::vector<std::string> modulePaths(std::string_view moduleName, std::string_view programPath,
                                     std::string_view relativeInstallFolder, std::string_view installFolder) {
  std::vector<std::string> paths;
  // A program path without a folder part, the empty one included, gives an empty folder here, and
  // both places relative to the program are left out.
  const std::string programFolder = std::filesystem::path(programPath).parent_path().string();
  if (!programFolder.empty()) {
    paths.push_back(joined(programFolder, moduleName));
    if (!relativeInstallFolder.empty())
      paths.push_back(joined(joined(programFolder, relativeInstallFolder), moduleName));
  }
  if (!installFolder.empty()) paths.push_back(joined(installFolder, moduleName));
  return paths;
}

std::string ownProgramPath() {
  std::error_code failed;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", failed);
  return failed ? std::string() : path.string();
}

void* loadModuleEntry(const std::vector<std::string>& paths, std::string_view what, std::string_view moduleName,
                      const char* entryName, std::string& error) {
  for (const std::string& path : paths) {
    if (access(path.c_str(), F_OK) != 0) continue;
    // RTLD_NOW resolves the module's undefined functions here, so an unmet one fails with a
    // message at this point and not in the middle of a run. RTLD_LOCAL keeps its symbols out of
    // the lookups of libraries loaded later.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      error = "cannot load the " + std::string(what) + ": " + std::string(dlerror());
      return nullptr;
    }
    // The handle is not kept: returning without dlclose() is what keeps the entry valid for the
    // rest of the run.
    if (void* entry = dlsym(module, entryName)) return entry;
    error = "the " + std::string(what) + " " + path + " has no entry: " + std::string(dlerror());
    dlclose(module);
    return nullptr;
  }
  error = "no " + std::string(what) + " " + std::string(moduleName) + " found (looked in";
  for (const std::string& path : paths)
    error += " " + std::filesystem::path(path).parent_path().lexically_normal().string();
  error += ")";
  return nullptr;
}

}  // namespace vanto
