// The judge of tools/web-session: what a command on the page must have done,
// by the tests' own reading of the rules (tests/reference), never the core's.
// Run under Node.js, one command a line on standard input:
//   generate|order TAB 76 texts before TAB 76 texts after TAB box TAB box text
// the texts in the page's field order (value1..6, then each row's six numbers
// and its hits), box "1" when the error box opened; answers "ok" or what is
// wrong, a line each.
#include "lottery_rules.h"
#include "unicode_text.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 10;
constexpr int Texts = rules::Numbers + Rows * (rules::Numbers + 1);

using PageTexts = std::array<std::u16string, Texts>;

int DrawnAt(int c) {
    return c;
}
int GridAt(int r, int c) {
    return rules::Numbers + r * (rules::Numbers + 1) + c;
}
int HitAt(int r) {
    return GridAt(r, rules::Numbers);
}

std::string Judge(const std::string& command, const PageTexts& before, const PageTexts& after,
                  bool box, const std::u16string& boxText) {
    rules::Drawn drawn;
    for (int c = 0; c < rules::Numbers; ++c) {
        drawn[static_cast<std::size_t>(c)] = before[static_cast<std::size_t>(DrawnAt(c))];
    }
    const bool complete = rules::IsComplete(drawn);
    const rules::Reading reading = rules::ReadDrawn(drawn);
    const bool refused = complete && !reading.values;
    if (box != refused) {
        return box ? "an error box \"" + Utf8(boxText) + "\" where " + command + " must succeed"
                   : command + " took \"" + Utf8(reading.refused) + "\" without an error box";
    }
    if (refused && boxText != rules::RefusalBoxText(reading.refused)) {
        return "the error box says \"" + Utf8(boxText) + "\", not \"" +
               Utf8(rules::RefusalBoxText(reading.refused)) + "\"";
    }
    PageTexts expected = before;
    if (command == "order") {
        if (complete && reading.values) {
            rules::Values values = *reading.values;
            std::sort(values.begin(), values.end());
            for (int c = 0; c < rules::Numbers; ++c) {
                expected[static_cast<std::size_t>(DrawnAt(c))] =
                    rules::Decimal(values[static_cast<std::size_t>(c)]);
            }
        }
    } else if (refused) {
        // Refused before any row is drawn: every count "0", the grid as it was.
        for (int r = 0; r < Rows; ++r) {
            expected[static_cast<std::size_t>(HitAt(r))] = u"0";
        }
    } else {
        for (int r = 0; r < Rows; ++r) {
            rules::Row row{};
            for (int c = 0; c < rules::Numbers; ++c) {
                const std::u16string& text = after[static_cast<std::size_t>(GridAt(r, c))];
                const std::optional<int> number = rules::ShownNumber(text);
                if (!number || (c > 0 && *number <= row[static_cast<std::size_t>(c - 1)])) {
                    return "Generate wrote row " + std::to_string(r + 1) + " with \"" + Utf8(text) +
                           "\"";
                }
                row[static_cast<std::size_t>(c)] = *number;
                expected[static_cast<std::size_t>(GridAt(r, c))] = text;
            }
            if (complete) {
                expected[static_cast<std::size_t>(HitAt(r))] =
                    rules::Decimal(rules::HitCount(row, *reading.values));
            }
        }
    }
    for (int i = 0; i < Texts; ++i) {
        if (after[static_cast<std::size_t>(i)] != expected[static_cast<std::size_t>(i)]) {
            return "after " + command + ", text " + std::to_string(i) + " is \"" +
                   Utf8(after[static_cast<std::size_t>(i)]) + "\", not \"" +
                   Utf8(expected[static_cast<std::size_t>(i)]) + "\"";
        }
    }
    return "ok";
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> parts(1);
    for (const char ch : line) {
        if (ch == '\t') {
            parts.emplace_back();
        } else {
            parts.back() += ch;
        }
    }
    return parts;
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::vector<std::string> parts = Split(line);
        if (parts.size() != 2 * Texts + 3 || (parts[0] != "generate" && parts[0] != "order")) {
            std::cout << "unreadable request of " << parts.size() << " parts" << std::endl;
            continue;
        }
        PageTexts before;
        PageTexts after;
        for (int i = 0; i < Texts; ++i) {
            before[static_cast<std::size_t>(i)] = Utf16(parts[static_cast<std::size_t>(1 + i)]);
            after[static_cast<std::size_t>(i)] =
                Utf16(parts[static_cast<std::size_t>(1 + Texts + i)]);
        }
        std::cout << Judge(parts[0], before, after, parts[1 + 2 * Texts] == "1",
                           Utf16(parts[2 + 2 * Texts]))
                  << std::endl;
    }
    return 0;
}
