#!/usr/bin/env python3
"""The size check measures functions as a reader counts them, through the C++ that a plain brace count gets wrong."""

import importlib.machinery
import importlib.util
import pathlib
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools/check-sizes"
loader = importlib.machinery.SourceFileLoader("check_sizes", str(TOOL))
check_sizes = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(check_sizes)

# Each function that the check must find, as (name, first line, last line).
FIXTURE = r'''#include "a.h"
#define BLOCK(x) { x; }
namespace wh {
namespace {
constexpr int Big = 60'000;
constexpr const char* Brace = "{";
constexpr char Open = '{';
const std::map<int, std::function<int(int)>> Table = {
    {1, [](int x) {
         return x;
     }},
};
}  // namespace

template <class T>
T First(const std::vector<T>& list, T fallback = {}) {
    return list.empty() ? fallback : list[0];
}

DESCRIBE_ENUM(Kind, A, B)
inline bool IsA(Kind kind) {
    return kind == Kind::A;
}

Server::Server(Options options) : _site{options.data, options.assets}, _name(options.name) {
    Each([this](Site& site) {
        // } a brace in a comment
        Add(site, R"({"}")");
    });
}

Watcher::Watcher() : _onChange{[this] {
    Refresh();
}} {
    Start();
}

inline int Many() { return 60'000; }

template <class T>
concept Sized = requires(const T& value) {
    value.size();
};

class Holder : public Base<int> {
public:
    int operator[](int index) const { return _values[index]; }
    auto Sum() const -> int {
        int sum = 0;
        for (const int value : _values) {
            sum += value;
        }
        return sum;
    }

private:
    struct Inner {
        int value = 0;
    };
    int _values[3]{1, 2, 3};
};

}  // namespace wh
'''
EXPECTED = [
    ("a lambda", 9, 11),
    ("First", 15, 18),
    ("IsA", 21, 23),
    ("Server::Server", 25, 30),
    ("Watcher::Watcher", 32, 36),
    ("Many", 38, 38),
    ("operator[]", 47, 47),
    ("Sum", 48, 54),
]


class CheckSizesTest(unittest.TestCase):
    def test_finds_each_function_from_its_first_line_to_its_closing_brace(self):
        self.assertEqual(check_sizes.functions(FIXTURE), EXPECTED)

    def test_a_function_of_one_line_more_than_allowed_is_refused_and_one_of_as_many_is_not(self):
        most = check_sizes.MOST_FUNCTION_LINES
        for lines, is_refused in ((most, False), (most + 1, True)):
            text = "void F() {\n" + "    Step();\n" * (lines - 2) + "}\n"
            faults, lengths = check_sizes.faults_of("f.cpp", text, True)
            self.assertEqual(lengths, [(lines, "f.cpp:1: F")])
            self.assertEqual(bool(faults), is_refused, faults)

    def test_a_source_file_and_a_header_are_each_held_to_their_most_lines(self):
        for where, is_source, most in (("f.cpp", True, check_sizes.MOST_FILE_LINES),
                                       ("f.h", False, check_sizes.MOST_HEADER_LINES)):
            text = "int x;\n" * (most + 1)
            self.assertTrue(check_sizes.faults_of(where, text, is_source)[0], where)
            self.assertFalse(check_sizes.faults_of(where, text[: -len("int x;\n")], is_source)[0], where)


if __name__ == "__main__":
    unittest.main()
