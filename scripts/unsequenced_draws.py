#!/usr/bin/env python3
"""Lists expressions that make two or more random draws in operands whose order C++ leaves open.

`random_below(a) + random_below(b)`, or two draws as arguments of one call, may be evaluated in either order,
so another compiler could change every seeded floor, town and game. Each draw must be its own statement (or
stand on either side of &&, ||, ?:, an assignment or a comma of a braced list, which C++ sequences; a shift
sequences its own two operands, but `a << 8 | b` leaves `b` open).

A draw is a call, with or without template arguments, of one of the random functions of src/core/random.h or of
the standard distributions that the tools use, or of a function or a lambda held in a variable (`auto roll =
[] {...}`) whose body calls one (found again and again until no new name turns up); a call handed a lambda that
draws draws too. Calls are told apart by name alone: member calls (`a.f()`) and the names of AMBIGUOUS do not
count. Prints file:line and the expression for each finding and exits 1 when there is one.
"""

import pathlib
import re
import sys

CORE_DRAWS = {
    "random_below", "roll_die", "roll_dice", "random_between", "random_spread", "one_in", "percent_chance",
    "random_choice", "random_normal", "divide_random_round",
}
# The standard library's, from which the tools draw their own numbers.
STANDARD_DRAWS = {"uniform_int_distribution", "uniform_real_distribution", "bernoulli_distribution"}

TOKEN = re.compile(
    r"""
    (?P<skip>//[^\n]*|/\*.*?\*/|\s+)
  | (?P<raw>R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")
  | (?P<string>"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')
  | (?P<word>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<number>\.?[0-9](?:[0-9A-Za-z_.']|[eEpP][+-])*)
  | (?P<op>::|->\*?|<<=|>>=|<=>|&&|\|\||<<|>>|[-+*/%^&|<>!=]=|\+\+|--|\.\.\.|[][(){};,.?:~!<>=+*/%^&|-])
  | (?P<hash>\#[^\n]*(?:\\\n[^\n]*)*)
    """,
    re.S | re.X,
)

SEQUENCING = {"&&", "||", "?", ":", ";", "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", "return",
              "co_return", "throw", "case"}
SHIFTS = {"<<", ">>"}
# Operators that bind more loosely than a shift and leave the order of their operands open: `a << 8 | b`. `<`, `>` and
# `&` would belong here too, but they also close template arguments and make references.
LOOSER_THAN_SHIFTS = {"|", "^", "==", "!=", "<=", ">=", "<=>"}
# Names too common to tell apart without types: the standard algorithms, and members that many classes define.
AMBIGUOUS = {"find", "find_if", "any_of", "all_of", "none_of", "count", "count_if", "at", "get", "text", "run", "search",
             "apply", "value", "size", "begin", "end", "insert", "erase", "push_back", "append", "contains"}
CONTROL = {"if", "while", "for", "switch", "catch"}
CLOSERS = {"(": ")", "[": "]", "{": "}", "<": ">"}
KEYWORDS_BEFORE_PAREN = {"if", "while", "for", "switch", "return", "sizeof", "alignof", "decltype", "catch",
                         "static_assert", "noexcept", "alignas", "co_return", "throw", "case", "else", "do"}


def tokens(text):
    """Yields (kind, text, line) for each token of a source file.

    A `<` written against a name, `roll<3>`, opens template arguments (kind "template"): the code's format puts
    spaces around a comparison."""
    line = 1
    previous = None
    for match in TOKEN.finditer(text):
        kind = match.lastgroup if match.lastgroup != "delim" else "raw"
        value = match.group()
        if value == "<" and previous and previous.lastgroup == "word" and previous.end() == match.start() \
                and previous.group() != "operator":
            kind = "template"
        if kind not in ("skip", "hash"):
            yield kind, value, line
        line += value.count("\n")
        previous = match


class Group:
    """A bracketed run of tokens: `opener` is "(", "[", "{", "<" (template arguments) or "" for a whole file."""

    def __init__(self, opener, line):
        self.opener = opener
        self.line = line
        self.items = []  # tokens as (kind, text, line) and nested Groups


def parse(token_list):
    root = Group("", 1)
    stack = [root]
    for kind, value, line in token_list:
        if value in ("(", "[", "{") or kind == "template":
            group = Group(value, line)
            stack[-1].items.append(group)
            stack.append(group)
        elif value in (">", ">>") and stack[-1].opener == "<":
            for _ in range(len(value)):  # `>>` closes two
                if stack[-1].opener == "<":
                    stack.pop()
        elif value in (")", "]", "}") and len(stack) > 1:
            while stack[-1].opener == "<" and len(stack) > 2:
                stack.pop()
            stack.pop()
        else:
            stack[-1].items.append((kind, value, line))
    return root


def split(items, separators, keep=False):
    """The runs of items between separators; with `keep`, each with the separator before it (None for the first)."""
    parts, current, before = [], [], None
    for item in items:
        if isinstance(item, tuple) and item[1] in separators:
            parts.append((before, current))
            current, before = [], item[1]
        else:
            current.append(item)
    parts.append((before, current))
    return parts if keep else [part for _, part in parts]


def split_after_blocks(items, value=False):
    """A block ends a statement even without a semicolon: `void f() {...} int g() {...}`. In a value only a body
    does, `template <int Base = 0> void f() {...} void g() {...}`: `Pos{a(), b()}.y` goes on."""
    parts, current = [], []
    for index, item in enumerate(items):
        current.append(item)
        if isinstance(item, Group) and item.opener == "{" and (not value or opens_body(items, index)):
            parts.append(current)
            current = []
    return parts + [current]


def opens_body(items, index):
    """Whether the braces at `items[index]` follow what only a body follows: parameters, a capture, `else`..."""
    before = items[index - 1] if index >= 1 else None
    return is_group(before, "(", "[") or text_of(before) in (
        "else", "do", "try", "mutable", "const", "noexcept", "override", "final")


def is_group(item, *openers):
    return isinstance(item, Group) and item.opener in openers


def text_of(item):
    """The text of a token; None for a group."""
    return item[1] if isinstance(item, tuple) else None


def source_text(items):
    out = []
    for item in items:
        if isinstance(item, Group):
            out.append(item.opener + source_text(item.items) + CLOSERS[item.opener])
        else:
            out.append(item[1])
    return " ".join(out)


def first_line(items):
    for item in items:
        return item.line if isinstance(item, Group) else item[2]
    return 0


class Checker:
    def __init__(self, draws, path):
        self.draws = draws
        self.path = path
        self.findings = []

    def report(self, items, what):
        text = source_text(items)
        if len(text) > 160:
            text = text[:157] + "..."
        self.findings.append(f"{self.path}:{first_line(items)}: {what}: {text}")

    def sequence(self, items, block=False):
        """Items whose top-level parts are sequenced one after another; true when any part draws.

        In a block (a function body, a namespace, a file) braces at the start of a statement open statements, not
        values; after `=`, `return` and the like they are values again: `x = Pos{a(), b()}.y + c()`."""
        drew = False
        for separator, part in split(items, SEQUENCING | {","}, keep=True):
            value = separator not in (None, ";", ":", ",")
            for index, statement in enumerate(split_after_blocks(part, value) if block else [part]):
                drew |= self.expression(statement, block and (not value or index > 0))
        return drew

    def expression(self, items, block=False):
        """Items with no sequencing operator at the top but shifts, which sequence only their own two operands."""
        chunks = split(items, LOOSER_THAN_SHIFTS)
        drawing = [chunk for chunk in chunks if any([self.operands(part, block) for part in split(chunk, SHIFTS)])]
        if len(drawing) > 1:
            self.report(items, "draws in the operands of one expression")
        return bool(drawing)

    def operands(self, items, block):
        """Items with no sequencing operator at the top: every operand's order is open.

        A chain of member calls, `a.f(x).g(y)`, is one operand: C++ evaluates it from the left."""
        operands = []  # whether each operand draws
        chained = False
        index = 0
        while index < len(items):
            item = items[index]
            drew, width = self.operand(items, index, block)
            if width == 0:
                chained = isinstance(item, tuple) and item[1] in (".", "->")
                index += 1
                continue
            if chained and operands:
                operands[-1] |= drew
            else:
                operands.append(drew)
            chained = False
            index += width
        if operands.count(True) > 1:
            self.report(items, "draws in the operands of one expression")
        return any(operands)

    def operand(self, items, index, block):
        """Whether the operand that starts at `items[index]` draws, and how many items it takes (0: not an operand)."""
        item = items[index]
        following = items[index + 1] if index + 1 < len(items) else None
        if isinstance(item, Group):
            if item.opener == "<":
                return False, 1
            if item.opener == "{":
                body = block or opens_body(items, index)
                drew = self.sequence(item.items, block=body)
                return (False, 0) if body else (drew, 1)
            if item.opener == "(":
                return self.arguments(item.items), 1
            return self.sequence(item.items), 1
        if item[0] != "word":
            return False, 0
        if item[1] in CONTROL and isinstance(following, Group):
            # The condition of a statement is sequenced before its body.
            self.sequence(following.items)
            return False, 2
        call = arguments_at(items, index)
        if call is not None and item[1] not in KEYWORDS_BEFORE_PAREN:
            draws_itself = is_free_call(items, index, self.draws)
            return self.arguments(items[call].items) or draws_itself, call + 1 - index
        return False, 0

    def arguments(self, items):
        parts = split(items, {","})
        drawing = [part for part in parts if self.sequence(part)]
        if len(drawing) > 1:
            self.report(items, "draws in the arguments of one call")
        # A lambda that draws runs inside the call it is handed to, after every argument: it makes the call draw.
        lambdas = [part[-1] for part in parts if part and is_group(part[0], "[") and is_group(part[-1], "{")]
        return bool(drawing) or any(first_call_in(body, self.draws) for body in lambdas)


def function_bodies(root):
    """Yields (name, body Group) for each function defined at any depth: a word, its parameters, then braces; or a
    lambda held in a variable, `auto roll = [&](int sides) {...}`."""
    def walk(group):
        items = group.items
        for index, item in enumerate(items):
            if isinstance(item, Group):
                if item.opener == "{" and index >= 2:
                    name = function_name(items, index) or lambda_name(items, index)
                    if name:
                        yield name, item
                yield from walk(item)

    def function_name(items, brace_index):
        index = brace_index - 1
        while index >= 0 and isinstance(items[index], tuple) and items[index][1] in (
                "const", "noexcept", "override", "final", "constexpr", "mutable", "->", "&", "&&") \
                or index >= 0 and isinstance(items[index], tuple) and items[index][0] == "word" \
                and isinstance(items[index - 1], tuple) and items[index - 1][1] in ("->", "::"):
            index -= 1
        if index < 1 or not isinstance(items[index], Group) or items[index].opener != "(":
            return None
        before = items[index - 1]
        if isinstance(before, tuple) and before[0] == "word" and before[1] not in KEYWORDS_BEFORE_PAREN:
            return before[1]
        return None

    def lambda_name(items, brace_index):
        capture = brace_index - 2 if is_group(items[brace_index - 1], "(") else brace_index - 1
        if capture >= 2 and is_group(items[capture], "[") and text_of(items[capture - 1]) == "=" and \
                isinstance(items[capture - 2], tuple) and items[capture - 2][0] == "word":
            return items[capture - 2][1]
        return None

    yield from walk(root)


def arguments_at(items, index):
    """The index of the argument list when `items[index]` names a function called there, past its template arguments
    (`aimed<GF_FIRE>(...)`); None when it calls nothing."""
    after = index + 2 if index + 1 < len(items) and is_group(items[index + 1], "<") else index + 1
    return after if after < len(items) and is_group(items[after], "(") else None


def is_free_call(items, index, names):
    """A call of one of `names` that is not a member call (`a.f()`) nor one of the standard library (`std::f()`) but
    for its random distributions."""
    item = items[index]
    if not isinstance(item, tuple) or item[0] != "word" or item[1] not in names:
        return False
    if arguments_at(items, index) is None:
        return False
    before = items[index - 1] if index >= 1 else None
    if isinstance(before, tuple) and before[1] in (".", "->"):
        return False
    qualifier = items[index - 2] if index >= 2 else None
    return not (text_of(before) == "::" and text_of(qualifier) == "std") or item[1] in STANDARD_DRAWS


def first_call_in(group, names):
    items = group.items
    for index, item in enumerate(items):
        if isinstance(item, Group):
            callee = first_call_in(item, names)
            if callee:
                return callee
        elif is_free_call(items, index, names):
            return item[1]
    return None


def self_test():
    """Checks the script on its own cases: it must report the lines marked "open" there, and no other."""
    cases = pathlib.Path(__file__).with_name("unsequenced_draws_cases.cpp")
    expected = {number for number, line in enumerate(cases.read_text(encoding="utf-8").splitlines(), 1)
                if line.rstrip().endswith("// open")}
    trees = {cases: parse(tokens(cases.read_text(encoding="utf-8")))}
    checker = Checker(drawing_functions(trees)[0], cases)
    checker.sequence(trees[cases].items, block=True)
    reported = {int(finding.split(":")[1]) for finding in checker.findings}
    for number in sorted(expected - reported):
        print(f"{cases}:{number}: not reported")
    for number in sorted(reported - expected):
        print(f"{cases}:{number}: reported, though sequenced")
    return 0 if reported == expected else 1


def drawing_functions(trees):
    """The names of the functions that draw, and for each the call through which it does."""
    bodies = [(name, body) for tree in trees.values() for name, body in function_bodies(tree)]
    draws = CORE_DRAWS | STANDARD_DRAWS
    reason = {}
    while True:
        found = {}
        for name, body in bodies:
            if name not in draws and name not in found and name not in AMBIGUOUS:
                callee = first_call_in(body, draws)
                if callee:
                    found[name] = callee
        if not found:
            break
        draws |= set(found)
        reason.update(found)
    return draws - {"random_below_time_seeded"}, reason


def main(arguments):
    if arguments == ["--self-test"]:
        return self_test()
    why = None
    if arguments[:1] == ["--why"]:
        why, arguments = arguments[1], arguments[2:]
    roots = [pathlib.Path(argument) for argument in arguments] or [pathlib.Path("src")]
    files = sorted(path for root in roots for path in ([root] if root.is_file() else root.rglob("*"))
                   if path.suffix in (".cpp", ".h"))
    trees = {path: parse(tokens(path.read_text(encoding="utf-8"))) for path in files}

    draws, reason = drawing_functions(trees)
    if why:
        name = why
        while name in reason:
            print(f"{name} calls {reason[name]}")
            name = reason[name]
        return 0

    findings = []
    for path, tree in trees.items():
        checker = Checker(draws, path)
        checker.sequence(tree.items, block=True)
        findings += checker.findings
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
