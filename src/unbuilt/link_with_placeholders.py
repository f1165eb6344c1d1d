"""Runs a link command, giving every undefined symbol a placeholder that does nothing and returns zero."""
import re
import subprocess
import sys

command = sys.argv[1:]
output = command[command.index("-o") + 1]
first = subprocess.run(command + ["-Wl,--no-demangle"], capture_output=True, text=True, errors="replace")
missing = sorted(set(re.findall(r"undefined (?:symbol: (?:\S+: )?|reference to `)(\w+)", first.stderr)))
with open(output + ".unbuilt", "w") as listing:
    listing.writelines(name + "\n" for name in missing)
if not missing:
    sys.stderr.write(first.stderr)
    sys.exit(first.returncode)

# A std::string is returned through %rdi and must be left valid.
EMPTY_STRING = "lea 16(%rdi),%rax\nmov %rax,(%rdi)\nmovq $0,8(%rdi)\nmovq $0,16(%rdi)\nmov %rdi,%rax\nret\n"
ZERO = "xor %eax,%eax\nxor %edx,%edx\nret\n"
with open(output + ".unbuilt.s", "w") as source:
    for name in missing:
        if not name.startswith("_Z") or name.endswith("B5cxx11"):
            source.write(f".bss\n.balign 16\n.globl {name}\n{name}: .zero 65536\n")
        else:
            source.write(f".text\n.globl {name}\n{name}:\n" + (EMPTY_STRING if "B5cxx11" in name else ZERO))
    source.write('.section .note.GNU-stack,"",@progbits\n')
sys.exit(subprocess.call(command + [output + ".unbuilt.s"]))
