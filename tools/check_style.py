#!/usr/bin/env python3
"""Checks the naming style of CONTRIBUTING.md ("Names") and the length of the
program's files.

    tools/check_style.py [--root <folder>] [file ...]

Fails, naming file:line and the rule, on:
  - a member function (static ones included) that is not camelCase: declared in
    a class body (in a header or a .cpp file) or defined out of its class
    (`Class::name(`); constructors, destructors, operators and the names an
    outside API dictates (EXTERNAL_NAMES) aside;
  - a free function (public, in an anonymous namespace or static) that is not
    PascalCase;
  - a private or protected data member that does not end in `_`, or is not
    camelCase before it;
  - a public data member that ends in `_` or is not camelCase, or that sits in
    a class with a private or protected part (such a class keeps its data
    private; public data lives only in plain structs);
  - a constant of a class (`static constexpr`, `static const`) not named as
    every constant of the program (`kName`); constants are no data members
    in the sense of the rules above;
  - a class with a form designer's name (`T...Form`, `TfrmMaim`), defined or
    declared;
  - a program file (outside tests/, bench/ and fuzz/) over MAX_LINES lines.

The files are the C++ sources and headers (.cpp, .h) under the root, outside
the build folders (build/, build-*/) and hidden folders; or the files named.

The reading is a tokenizer with a small parser of declarations, tuned to this
code base: comments, string and character literals and preprocessor lines are
dropped, then every scope (namespace, class body, function body) is walked.
"""
import argparse
import collections
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from format import cpp_files  # noqa: E402  the same files as the format check

MAX_LINES = 800
NOT_PROGRAM = ("tests", "bench", "fuzz")

# Names an outside API dictates: GoogleTest's and Google Benchmark's fixture
# hooks, the program's entry, libFuzzer's entry points, the customization
# points the standard library and Qt look up by name, Qt's own virtual
# functions that are not camelCase; besides, a Qt Test data function is its
# test's name and "_data" (QT_TEST_DATA), and a Google Benchmark function
# starts with "BM_" (BENCHMARK_NAME), the name its reports show.
EXTERNAL_NAMES = {
    "SetUp", "TearDown", "TestBody", "SetUpTestSuite", "TearDownTestSuite",
    "main", "LLVMFuzzerTestOneInput", "LLVMFuzzerInitialize",
    "swap", "qHash", "interface_cast",
}
QT_TEST_DATA = re.compile(r"[a-z][A-Za-z0-9]*_data\Z")
BENCHMARK_NAME = re.compile(r"BM_[A-Za-z0-9_]+\Z")

CAMEL = re.compile(r"[a-z][A-Za-z0-9]*\Z")
PASCAL = re.compile(r"[A-Z][A-Za-z0-9]*\Z")
MEMBER = re.compile(r"[a-z][A-Za-z0-9]*_\Z")
CONSTANT = re.compile(r"k[A-Z][A-Za-z0-9]*\Z")
DESIGNER_CLASS = re.compile(r"T[A-Za-z0-9]*Form\Z|TfrmMaim\Z")
MACRO = re.compile(r"[A-Z][A-Z0-9_]*\Z")

RULES = {
    "member-function": "a member function is camelCase",
    "free-function": "a free function is PascalCase",
    "private-member": "a private or protected data member is camelCase and ends in _",
    "public-member": "a public data member is camelCase without a trailing _",
    "public-field": "a class with a private or protected part keeps its data private",
    "class-constant": "a constant of a class is named kName",
    "designer-class": "a window class is named by its role, not by a form designer (T...Form, TfrmMaim)",
    "file-length": f"a program file (outside tests/, bench/, fuzz/) has at most {MAX_LINES} lines",
}

KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class
compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype default
delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline int long
mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public register
reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch template this
thread_local throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while xor
xor_eq override final signals slots emit
""".split())
# Keywords followed by a parenthesized group that is not a declarator.
CALL_LIKE = {"decltype", "alignas", "alignof", "sizeof", "noexcept", "explicit", "typeid", "static_assert",
             "requires"}
ACCESS = {"public", "protected", "private"}
SIGNAL_SECTIONS = {"signals", "Q_SIGNALS"}
SLOT_WORDS = {"slots", "Q_SLOTS"}
# Macros that stand as a declaration specifier and take no parentheses.
SPECIFIER_MACROS = {"Q_INVOKABLE", "Q_SLOT", "Q_SIGNAL", "Q_DECL_EXPORT", "Q_DECL_IMPORT"}

Token = collections.namedtuple("Token", "kind text line")  # kind: id, num, str, punct

# A preprocessor line, up to the first newline that no backslash continues.
DIRECTIVE = re.compile(r"[ \t]*#(?:[^\n\\]|\\.)*", re.DOTALL)
TOKEN = re.compile(r"""
    (?P<space>[ \t\r\f\v]+|\\\n)
  | (?P<newline>\n)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\ ]{0,16})\((?:.|\n)*?\)(?P=delim)")
  | (?P<str>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<chr>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
  | (?P<num>\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z]|[0-9A-Za-z_.])*)
  | (?P<id>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<punct>::|->\*?|\.\.\.|<=>|&&|\|\||[-+*/%^&|=!<>]=|<<|\+\+|--|.)
""", re.VERBOSE | re.DOTALL)


def tokenize(text):
    """The tokens of a C++ file without its comments and preprocessor lines."""
    tokens = []
    line = 1
    at_line_start = True
    pos = 0
    while pos < len(text):
        if at_line_start:
            directive = DIRECTIVE.match(text, pos)
            if directive:
                end = directive.end()
                line += text.count("\n", pos, end)
                pos = end
                continue
        m = TOKEN.match(text, pos)
        kind = m.lastgroup
        value = m.group(kind)
        if kind == "newline":
            line += 1
            at_line_start = True
        elif kind in ("space", "comment"):
            line += value.count("\n")
        else:
            at_line_start = False
            if kind in ("raw", "str", "chr"):
                tokens.append(Token("str", value, line))
            else:
                tokens.append(Token(kind, value, line))
            line += value.count("\n")
        pos = m.end()
    return tokens


CLOSING = {"(": ")", "[": "]", "{": "}"}


def skip_group(tokens, i):
    """The index after the bracket group that starts at i ((, [ or {)."""
    depth = 0
    while i < len(tokens):
        t = tokens[i].text
        if tokens[i].kind == "punct":
            if t in CLOSING:
                depth += 1
            elif t in (")", "]", "}"):
                depth -= 1
                if depth == 0:
                    return i + 1
        i += 1
    return i


def skip_angles(tokens, i):
    """The index after the template argument list that starts at i (<)."""
    depth = 0
    while i < len(tokens):
        t = tokens[i]
        if t.kind == "punct" and t.text in CLOSING:
            i = skip_group(tokens, i)
            continue
        if t.text == "<":
            depth += 1
        elif t.text == ">":
            depth -= 1
        if depth <= 0 and t.text == ">":
            return i + 1
        if t.text in (";", "{", "}"):
            return i
        i += 1
    return i


class Declaration:
    """What one declaration declares: functions, data or neither."""

    def __init__(self):
        self.function = None  # (qualifier list, name, line) of a function declarator
        self.operator = False
        self.data = []  # (name, line) of each data declarator
        self.body = None  # (start, end) token indexes of a function body
        self.specifiers = set()


def is_direct_initializer(tokens, i):
    """Whether the parentheses at i hold the values of a variable (`QColor
    kGreen(0, 128, 0)`), not the parameters of a function: they start with a
    literal."""
    if i + 1 >= len(tokens):
        return False
    first = tokens[i + 1]
    return first.kind in ("num", "str") or (first.text in ("-", "+") and i + 2 < len(tokens) and
                                             tokens[i + 2].kind == "num")


def skip_initializer_list(tokens, i):
    """The index of the body's { after a constructor's initializer list
    (name(...) or name{...}, ...) that starts at i."""
    n = len(tokens)
    while i < n and tokens[i].text not in ("{", ";"):
        if tokens[i].text == "(":
            i = skip_group(tokens, i)
        elif tokens[i].kind == "id" and i + 1 < n and tokens[i + 1].text == "{":
            i = skip_group(tokens, i + 1)
        elif tokens[i].text == "<":
            i = skip_angles(tokens, i)
        else:
            i += 1
    return i


def parse_declaration(tokens, i):
    """Reads the declaration that starts at i, up to its ; or through its
    function body. Returns (index after it, Declaration)."""
    d = Declaration()
    n = len(tokens)
    last_id = None  # (qualifiers, name, line) of the identifier seen last at the top level
    after_declarator = False  # a function's parameter list was read
    in_initializer = False

    def declare_data():
        d.data.append((last_id[1], last_id[2]))

    while i < n:
        t = tokens[i]
        text = t.text
        if t.kind == "id":
            if text == "operator":
                d.operator = True
                # Skip the operator's symbol up to its parameter list.
                i += 1
                if i < n and tokens[i].text == "(" and i + 1 < n and tokens[i + 1].text == ")":
                    i += 2
                while i < n and tokens[i].text != "(":
                    i += 1
                d.function = None
                i = skip_group(tokens, i)
                after_declarator = True
                continue
            if text in KEYWORDS:
                if text in ("static", "constexpr", "const", "inline", "friend", "virtual", "mutable", "extern",
                            "typedef", "using"):
                    d.specifiers.add(text)
                if text in CALL_LIKE and i + 1 < n and tokens[i + 1].text == "(":
                    i = skip_group(tokens, i + 1)
                    continue
                if text in ("class", "struct", "union", "enum", "typename"):
                    i += 1
                    continue
                last_id = None
                i += 1
                continue
            if text in SPECIFIER_MACROS:
                i += 1
                continue
            # A qualified name: collect A::B::name.
            if last_id and i > 0 and tokens[i - 1].text == "::":
                qualifiers = last_id[0] + [last_id[1]]
            elif i > 0 and tokens[i - 1].text == "~" and last_id and i > 1 and tokens[i - 2].text == "::":
                qualifiers = last_id[0] + [last_id[1]]
            else:
                qualifiers = []
            destructor = i > 0 and tokens[i - 1].text == "~"
            last_id = (qualifiers, ("~" if destructor else "") + text, t.line)
            if i + 1 < n and tokens[i + 1].text == "<" and not after_declarator:
                i = skip_angles(tokens, i + 1)
                # The template arguments belong to the name; a following :: qualifies it.
                continue
            i += 1
            continue
        if t.kind != "punct":
            i += 1
            continue
        if text == "[" and i + 1 < n and tokens[i + 1].text == "[":
            i = skip_group(tokens, i)  # an attribute
            continue
        if text == "(":
            if after_declarator or in_initializer:
                i = skip_group(tokens, i)
                continue
            if last_id and tokens[i - 1].kind == "id" and tokens[i - 1].text not in KEYWORDS:
                if is_direct_initializer(tokens, i):
                    declare_data()
                    in_initializer = True
                    i = skip_group(tokens, i)
                    continue
                d.function = last_id
                after_declarator = True
                i = skip_group(tokens, i)
                continue
            # A grouping declarator: (*name) or (&name), a pointer to a function.
            j = i + 1
            while j < n and tokens[j].text in ("*", "&", "&&", "::") or (
                    j + 1 < n and tokens[j].kind == "id" and tokens[j + 1].text == "::"):
                j += 1
            if j + 1 < n and tokens[j].kind == "id" and tokens[j + 1].text in (")", "["):
                d.data.append((tokens[j].text, tokens[j].line))
                end = skip_group(tokens, i)
                # Its parameter list.
                if end < n and tokens[end].text == "(":
                    end = skip_group(tokens, end)
                i = end
                after_declarator = True
                in_initializer = True
                last_id = None
                continue
            i = skip_group(tokens, i)
            continue
        if text == ";":
            if not after_declarator and last_id and not in_initializer and not d.function:
                declare_data()
            return i + 1, d
        if text == "{":
            if d.function and not in_initializer:
                end = skip_group(tokens, i)
                d.body = (i, end)
                return end, d
            # A brace initializer of a variable.
            if not after_declarator and last_id and not in_initializer and not d.function:
                declare_data()
                in_initializer = True
            i = skip_group(tokens, i)
            continue
        if text == "[":
            # An array's bound or a lambda's captures; an array is declared by the =, comma, ; or { after it.
            i = skip_group(tokens, i)
            continue
        if text == "}":
            # A stray brace: the scope ends here.
            return i, d
        if text == ":" and d.function:
            i = skip_initializer_list(tokens, i + 1)
            continue
        if text in ("=", ":"):
            # An initializer follows, or a function's = 0, = default or = delete, or a bit field's width.
            if not in_initializer and last_id and not d.function:
                declare_data()
            in_initializer = True
            i += 1
            continue
        if text == ",":
            if not in_initializer and not after_declarator and last_id:
                declare_data()
            if not d.function:
                in_initializer = False
                after_declarator = False
                last_id = None
            i += 1
            continue
        if text == "<":
            i = skip_angles(tokens, i)
            continue
        i += 1
    return i, d


def is_macro_name(name):
    return MACRO.match(name) is not None and len(name) > 1


def is_macro_call(tokens, i):
    t = tokens[i]
    return t.kind == "id" and is_macro_name(t.text) and t.text not in SPECIFIER_MACROS


class Checker:
    def __init__(self, path, tokens, faults, classes, namespaces):
        self.path = path
        self.tokens = tokens
        self.faults = faults  # (path, line, rule, what) of each fault found
        self.classes = classes
        self.namespaces = namespaces

    def fault(self, rule, line, what):
        self.faults.append((self.path, line, rule, what))

    # ---------------------------------------------------------------- scopes

    def namespace_scope(self, i, end):
        """Reads the declarations of a namespace (or the file) from i to end."""
        tokens = self.tokens
        while i < end:
            t = tokens[i]
            text = t.text
            if text == ";":
                i += 1
            elif text == "}":
                return i + 1
            elif text == "namespace":
                j = i + 1
                while j < end and tokens[j].text not in ("{", "=", ";"):
                    j += 1
                if j < end and tokens[j].text == "{":
                    close = skip_group(tokens, j)
                    self.namespace_scope(j + 1, close - 1)
                    i = close
                else:
                    i = self.skip_statement(j)
            elif text == "extern" and i + 1 < end and tokens[i + 1].kind == "str":
                if i + 2 < end and tokens[i + 2].text == "{":
                    close = skip_group(tokens, i + 2)
                    self.namespace_scope(i + 3, close - 1)
                    i = close
                else:
                    i = self.declaration(i + 2, None)
            elif text in ("using", "typedef", "static_assert"):
                i = self.skip_statement(i)
            elif is_macro_call(tokens, i):
                i = self.macro(i)
            elif (text in ("class", "struct") and i + 2 < end and tokens[i + 1].kind == "id" and
                  tokens[i + 2].text == ";"):
                self.designer_class(tokens[i + 1].text, t.line)
                i += 3
            else:
                i = self.declaration(i, None)
        return i

    def skip_statement(self, i):
        tokens = self.tokens
        while i < len(tokens) and tokens[i].text != ";":
            if tokens[i].text in CLOSING:
                i = skip_group(tokens, i)
                continue
            i += 1
        return i + 1

    def macro(self, i):
        """A macro call at the start of a declaration: TEST_F(A, b) { ... },
        Q_DECLARE_METATYPE(X), BENCHMARK(f)->Arg(1);"""
        tokens = self.tokens
        j = i + 1
        if j < len(tokens) and tokens[j].text == "(":
            j = skip_group(tokens, j)
        if j < len(tokens) and tokens[j].text == "{":
            close = skip_group(tokens, j)
            self.function_body(j, close)
            return close
        if j < len(tokens) and tokens[j].text == ";":
            return j + 1
        if j < len(tokens) and tokens[j].text in ("->", "."):
            return self.skip_statement(j)
        return j

    def class_head(self, i):
        """If a class, struct or union definition starts at i: (name, is_struct,
        index of its {). Otherwise None."""
        tokens = self.tokens
        n = len(tokens)
        if tokens[i].text not in ("class", "struct", "union"):
            return None
        if i > 0 and tokens[i - 1].text == "enum":
            return None
        j = i + 1
        while j < n and tokens[j].text == "[" and j + 1 < n and tokens[j + 1].text == "[":
            j = skip_group(tokens, j)
        name = None
        while j < n and (tokens[j].kind == "id" or tokens[j].text == "::"):
            if tokens[j].kind == "id" and tokens[j].text not in ("final",) and not MACRO.match(tokens[j].text):
                name = tokens[j].text
            j += 1
            if j < n and tokens[j].text == "<" and name:
                j = skip_angles(tokens, j)
        if j < n and tokens[j].text == ":":
            j += 1
            while j < n and tokens[j].text not in ("{", ";", "(", "=", ")"):
                if tokens[j].text == "<":
                    j = skip_angles(tokens, j)
                    continue
                j += 1
        if j < n and tokens[j].text == "{":
            return name, tokens[i].text != "class", j
        return None

    def declaration(self, i, klass):
        """A declaration at namespace scope (klass None) or in a class body."""
        tokens = self.tokens
        start = i
        # template <...> before a declaration or a class.
        while i < len(tokens) and tokens[i].text == "template" and i + 1 < len(tokens) and tokens[i + 1].text == "<":
            i = skip_angles(tokens, i + 1)
        if i < len(tokens) and tokens[i].text in ("class", "struct", "union", "enum"):
            head = self.class_head(i) if tokens[i].text != "enum" else None
            if head:
                name, is_struct, brace = head
                close = skip_group(tokens, brace)
                self.class_body(name, is_struct, tokens[i].line, brace + 1, close - 1)
                # Declarators after the class: struct {...} name;
                j, d = parse_declaration(tokens, close)
                self.judge(d, klass, tokens[i].line)
                return j
            if tokens[i].text == "enum":
                j = i
                while j < len(tokens) and tokens[j].text not in ("{", ";"):
                    j += 1
                if j < len(tokens) and tokens[j].text == "{":
                    j = skip_group(tokens, j)
                return self.skip_statement(j) if j < len(tokens) and tokens[j].text != ";" else j + 1
        end, d = parse_declaration(tokens, i)
        if end <= start:
            return start + 1
        self.judge(d, klass, tokens[start].line)
        if d.body:
            self.function_body(*d.body)
        return end

    def class_body(self, name, is_struct, line, i, end):
        tokens = self.tokens
        self.designer_class(name, line)
        access = "public" if is_struct else "private"
        klass = {"name": name, "access": access, "private": False, "public_data": []}
        while i < end:
            t = tokens[i]
            text = t.text
            if text in ACCESS and i + 1 < end and tokens[i + 1].text in (":",) or (
                    text in ACCESS and i + 2 < end and tokens[i + 1].text in SLOT_WORDS):
                klass["access"] = text
                if text != "public":
                    klass["private"] = True
                i += 3 if tokens[i + 1].text in SLOT_WORDS else 2
                continue
            if text in SIGNAL_SECTIONS and i + 1 < end and tokens[i + 1].text == ":":
                klass["access"] = "public"
                i += 2
                continue
            if text == ";":
                i += 1
                continue
            if text in ("using", "typedef", "static_assert"):
                i = self.skip_statement(i)
                continue
            if text == "friend":
                j = i + 1
                if j < end and tokens[j].text in ("class", "struct"):
                    i = self.skip_statement(i)
                    continue
                i = self.declaration(j, None)
                continue
            if is_macro_call(tokens, i):
                i = self.macro(i)
                continue
            i = self.declaration(i, klass)
        for member_name, member_line in klass["public_data"]:
            if klass["private"]:
                self.fault("public-field", member_line, f"public data member {member_name} of class {name}")

    def function_body(self, i, end):
        """Finds the classes a function body defines."""
        tokens = self.tokens
        while i < end:
            if tokens[i].text in ("class", "struct") and not (i > 0 and tokens[i - 1].text == "enum"):
                head = self.class_head(i)
                if head:
                    name, is_struct, brace = head
                    close = skip_group(tokens, brace)
                    self.class_body(name, is_struct, tokens[i].line, brace + 1, close - 1)
                    i = close
                    continue
            i += 1

    # ---------------------------------------------------------------- judging names

    def designer_class(self, name, line):
        if name and DESIGNER_CLASS.match(name):
            self.fault("designer-class", line, f"class {name}")

    def judge(self, d, klass, line):
        if d.operator or "typedef" in d.specifiers or "using" in d.specifiers:
            return
        if d.function:
            qualifiers, name, name_line = d.function
            if name.startswith("~") or (is_macro_name(name) and not d.body):
                return
            if klass is not None:
                if name == klass["name"]:
                    return
                self.member_function(name, name_line)
            elif qualifiers:
                owner = qualifiers[-1]
                if owner == name:
                    return
                if owner in self.namespaces and owner not in self.classes:
                    self.free_function(name, name_line)
                else:
                    self.member_function(name, name_line)
            else:
                if is_macro_name(name):
                    return
                self.free_function(name, name_line)
            return
        if klass is None:
            return
        constant = "constexpr" in d.specifiers or ("static" in d.specifiers and "const" in d.specifiers)
        for entry in d.data:
            name, name_line = entry[0], entry[1]
            if constant:
                if not CONSTANT.match(name):
                    self.fault("class-constant", name_line, f"constant {name}")
                continue
            if klass["access"] == "public":
                if not CAMEL.match(name):
                    self.fault("public-member", name_line, f"public data member {name}")
                klass["public_data"].append((name, name_line))
            elif not MEMBER.match(name):
                self.fault("private-member", name_line, f"{klass['access']} data member {name}")

    def member_function(self, name, line):
        if name in EXTERNAL_NAMES or CAMEL.match(name) or QT_TEST_DATA.match(name):
            return
        self.fault("member-function", line, f"member function {name}")

    def free_function(self, name, line):
        if name in EXTERNAL_NAMES or PASCAL.match(name) or BENCHMARK_NAME.match(name):
            return
        self.fault("free-function", line, f"free function {name}")


def names_of_scopes(tokenized):
    """The names of the classes and of the namespaces the files define."""
    classes, namespaces = set(), set()
    for tokens in tokenized.values():
        for i, t in enumerate(tokens[:-1]):
            if t.text in ("class", "struct", "union") and tokens[i + 1].kind == "id":
                classes.add(tokens[i + 1].text)
            elif t.text == "namespace" and tokens[i + 1].kind == "id":
                namespaces.add(tokens[i + 1].text)
    return classes, namespaces


def check(root, paths):
    faults = []
    tokenized = {}
    for path in paths:
        relative = os.path.relpath(path, root).replace(os.sep, "/")
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        lines = text.count("\n") + (0 if text.endswith("\n") or not text else 1)
        if lines > MAX_LINES and relative.split("/")[0] not in NOT_PROGRAM:
            faults.append((relative, lines, "file-length", f"{lines} lines"))
        tokenized[relative] = tokenize(text)
    classes, namespaces = names_of_scopes(tokenized)
    for relative, tokens in tokenized.items():
        Checker(relative, tokens, faults, classes, namespaces).namespace_scope(0, len(tokens))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(HERE), help="the tree to check (default: the repository)")
    parser.add_argument("files", nargs="*", help="check only these files")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    paths = [os.path.abspath(p) for p in args.files] or cpp_files(root)
    if not paths:
        print(f"style: no C++ file under {root}", file=sys.stderr)
        return 2
    faults = check(root, paths)
    for path, line, rule, what in sorted(faults, key=lambda f: (f[0], f[1])):
        print(f"{path}:{line}: [{rule}] {what}: {RULES[rule]}")
    if faults:
        print(f"{len(faults)} names or files break the style of CONTRIBUTING.md", file=sys.stderr)
        return 1
    print(f"{len(paths)} files follow the style")
    return 0


if __name__ == "__main__":
    sys.exit(main())
