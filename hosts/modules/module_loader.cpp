// Finding and loading the program's modules.
#include "hosts/modules/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace vanto {

std::string joinedPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  return path.append(name);
}

std::vector<std::string> modulePaths(const Module& module, std::string_view programPath,
                                     std::string_view relativeInstallFolder, std::string_view installFolder) {
  // With the program in /opt/bin and the relative folder ../lib, the places are /opt/bin,
  // /opt/bin/../lib and then the configured folder. An unknown program path leaves only the last,
  // and an empty install folder adds nothing.
  std::vector<std::string> paths;
  const std::string programFolder = std::filesystem::path(programPath).parent_path().string();
  if (!programFolder.empty()) {
    paths.push_back(joinedPath(programFolder, module.file));
    if (!relativeInstallFolder.empty())
      paths.push_back(joinedPath(joinedPath(programFolder, relativeInstallFolder), module.file));
  }
  if (!installFolder.empty()) paths.push_back(joinedPath(installFolder, module.file));
  return paths;
}

std::string ownProgramPath() {
  // With an error_code the call reports failure instead of throwing, and the empty result makes
  // modulePaths leave out the two places relative to the program.
  std::error_code failed;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", failed);
  return failed ? std::string() : path.string();
}

void* loadModuleFrom(const std::vector<std::string>& paths, const Module& module, std::string& error) {
  const std::string_view what = module.what;
  for (const std::string& path : paths) {
    // Only a path that access() cannot find moves the search on. A file that exists but fails to
    // load or lacks the entry ends it, so its reason is reported and no later copy is tried.
    if (access(path.c_str(), F_OK) != 0) continue;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      error = "cannot load the " + std::string(what) + ": " + std::string(dlerror());
      return nullptr;
    }
    if (void* entry = dlsym(handle, module.entry)) return entry;
    // dlerror() is read before dlclose(), which could replace the message.
    error = "the " + std::string(what) + " " + path + " has no entry: " + std::string(dlerror());
    dlclose(handle);
    return nullptr;
  }
  error = "no " + std::string(what) + " " + std::string(module.file) + " found (looked in";
  // Normalising shows a folder such as /opt/bin/../lib as /opt/lib.
  for (const std::string& path : paths)
    error += " " + std::filesystem::path(path).parent_path().lexically_normal().string();
  error += ")";
  return nullptr;
}

void* loadModule(const Module& module, std::string& error) {
  return loadModuleFrom(modulePaths(module, ownProgramPath(), VANTO14_MODULE_RELATIVE_DIR, VANTO14_MODULE_DIR), module,
                        error);
}

}  // namespace vanto
