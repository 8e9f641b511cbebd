#!/usr/bin/env python3
"""The functions of the page's module that Asyncify must instrument, and a
check that it did.

The program waits for the browser (a key, a timer, the storage) inside calls
that Asyncify unwinds and rewinds: every function that can be on the stack
when such a call is made must be instrumented, and no other need be. Asyncify
finds them itself, but it counts every indirect call as able to reach every
function, which instruments most of the module. Here an indirect call reaches
only the table's functions of its own signature (a call_indirect of another
signature traps), which is exact enough to leave most of the module alone.

  asyncify_only.py list MODULE.wat ONLY.txt EXPECTED.txt SOURCE...
      MODULE.wat: the module linked without Asyncify, with its function names
      (--profiling-funcs), as wasm-dis prints it; the calls that wait are the
      EM_ASYNC_JS functions of the SOURCE files and Emscripten's own that
      wait (emscripten_sleep and its kind). ONLY.txt: the names for
      -sASYNCIFY_ONLY=@ONLY.txt; EXPECTED.txt: every function of the probe
      as the module writes its name, after 1 if it can wait and 0 if not,
      for the check below.
  asyncify_only.py link EXPECTED.txt COMMAND...
      Runs the link COMMAND (linked with -sASYNCIFY_ADVISE) and fails unless
      Asyncify instrumented every function that can wait and the module holds
      no function the probe lacked (but Emscripten's own helpers).
"""
import collections
import re
import subprocess
import sys


def fail(message):
    sys.exit(f"asyncify_only.py: {message}")


def signature_name(signature):
    """A function's signature as binaryen names its type: i32_i32_=>_none."""
    params = " ".join(re.findall(r"\(param ([^)]*)\)", signature)).split()
    results = " ".join(re.findall(r"\(result ([^)]*)\)", signature)).split()
    params = [word for word in params if not word.startswith("$")]
    return f"{'_'.join(params) or 'none'}_=>_{'_'.join(results) or 'none'}"


def read_module(path):
    types = set()
    signatures = {}  # function -> its type's name
    imports = set()
    calls = collections.defaultdict(set)
    indirect = collections.defaultdict(set)  # function -> the types it calls indirectly
    table = []
    current = None
    with open(path, encoding="utf-8") as wat:
        for line in wat:
            if match := re.match(r"^ \(type \$(\S+) ", line):
                types.add(match.group(1))
            elif match := re.match(r'^ \(import "[^"]*" "[^"]*" \(func \$(\S+)(.*)\)\)$', line):
                imports.add(match.group(1))
                signatures[match.group(1)] = signature_name(match.group(2))
            elif match := re.match(r"^ \(func \$(\S+)((?: \((?:param|result)[^)]*\))*)", line):
                current = match.group(1)
                signatures[current] = signature_name(match.group(2))
            elif match := re.match(r"^ \(elem \(i32\.const \d+\) (.*)\)$", line):
                table += [name[1:] for name in match.group(1).split()]
            elif current:
                calls[current].update(re.findall(r"\(call \$([^\s)]+)", line))
                indirect[current].update(re.findall(r"\(call_indirect \(type \$(\S+)\)", line))
    if not signatures or not table:
        fail(f"{path} holds no functions or no table: is it wasm-dis output?")
    unknown = {signatures[f] for f in table} - types
    if unknown:
        fail(f"table signatures not among the module's types: {sorted(unknown)}")
    return signatures, imports, calls, indirect, table


# Emscripten's own calls that wait, as its ASYNCIFY_IMPORTS lists them.
EMSCRIPTEN_WAITS = {"emscripten_sleep", "emscripten_wget", "emscripten_wget_data", "emscripten_idb_load",
                    "emscripten_idb_store", "emscripten_idb_delete", "emscripten_idb_exists",
                    "emscripten_idb_load_blob", "emscripten_idb_store_blob", "SDL_Delay",
                    "emscripten_scan_registers", "emscripten_lazy_load_code", "emscripten_fiber_swap",
                    "__wasi_fd_sync", "_emval_await", "_dlopen_js"}


def async_imports_of(sources):
    names = set(EMSCRIPTEN_WAITS)
    for source in sources:
        with open(source, encoding="utf-8") as text:
            names.update(re.findall(r"EM_ASYNC_JS\(\s*[^,]+,\s*(\w+)\s*,", text.read()))
    return names


def instrumented(path, async_imports):
    signatures, imports, calls, indirect, table = read_module(path)
    # Calls that JavaScript makes back into the table (exceptions caught
    # through invoke_ wrappers) are beyond what this reads.
    through_script = sorted(name for name in imports if name.startswith("invoke_"))
    if through_script:
        fail(f"the module calls through JavaScript's {through_script[0]}, which this cannot follow")
    async_imports = set(async_imports) & imports
    if not async_imports:
        fail(f"{path} imports none of the calls that wait")
    by_type = collections.defaultdict(set)
    for function in table:
        by_type[signatures[function]].add(function)
    # Everything that can call, directly or through the table, a function
    # that can wait.
    waits = set(async_imports)
    grew = True
    while grew:
        grew = False
        for function in signatures:
            if function in waits:
                continue
            if calls[function] & waits or any(by_type[t] & waits for t in indirect[function]):
                waits.add(function)
                grew = True
    return sorted(waits - imports), sorted(set(signatures) - imports)


def readable(name):
    # The name section's escapes undone. Emscripten reads "." in a list as a
    # space, so a "." (binaryen's suffix of a copied function) is a wildcard.
    name = re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), name)
    return name.replace(".", "*")


def write_lists(wat, only, expected, sources):
    waiting, functions = instrumented(wat, async_imports_of(sources))
    if "main" not in waiting and "__original_main" not in waiting:
        fail("main cannot wait: the calls that wait were not found")
    with open(only, "w", encoding="utf-8") as out:
        out.writelines(readable(f) + "\n" for f in waiting)
    # Every function read, each with whether it can wait.
    waits = set(waiting)
    with open(expected, "w", encoding="utf-8") as out:
        out.writelines(f"{int(f in waits)} {f}\n" for f in functions)


# What Emscripten adds to the module after the probe's link: the stack's
# helpers and the table's entries for JavaScript, none of which waits.
ADDED_BY_EMSCRIPTEN = re.compile(r"^((legalstub\$)?dynCall_\w+|stackAlloc|stackSave|stackRestore|emscripten_stack_\w+)$")


def link(expected, command):
    wanted = {}
    with open(expected, encoding="utf-8") as lines:
        for line in lines:
            waits, name = line.rstrip("\n").split(" ", 1)
            wanted[name] = waits == "1"
    run = subprocess.run(command, capture_output=True, text=True)
    done = {}
    for line in (run.stdout + run.stderr).splitlines():
        if match := re.match(r"^\[asyncify\] (.*)'s state is set based on the only-list to ([01])$", line):
            done[match.group(1)] = match.group(2) == "1"
        elif not line.startswith("[asyncify]") and not line.endswith("due to initial scan"):
            print(line, file=sys.stderr)
    if run.returncode != 0:
        sys.exit(run.returncode)
    left = sorted(name for name, waits in wanted.items() if waits and not done.get(name))
    if left:
        fail(f"Asyncify left {len(left)} functions that can wait uninstrumented, e.g. {left[:3]}")
    unread = sorted(name for name in done if name not in wanted and not ADDED_BY_EMSCRIPTEN.match(name))
    if unread:
        fail(f"the module holds {len(unread)} functions the probe did not, e.g. {unread[:3]}")


def main(args):
    if len(args) >= 4 and args[0] == "list":
        write_lists(args[1], args[2], args[3], args[4:])
    elif len(args) >= 3 and args[0] == "link":
        link(args[1], args[2:])
    else:
        fail("usage: list MODULE.wat ONLY.txt EXPECTED.txt SOURCE... | link EXPECTED.txt COMMAND...")


if __name__ == "__main__":
    main(sys.argv[1:])
