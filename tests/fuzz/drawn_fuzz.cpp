// libFuzzer target for everything that reads what the player typed: the whole
// input goes to ParseNumber, and six texts cut from it (see six_texts.h) go to
// ParseNumber one by one, to DrawnComplete, ReadDrawn and the Order command.
// Each result is checked against an independent reading of the same texts;
// any difference aborts with both sides printed.
#include "reference_number.h"
#include "six_texts.h"

#include "board/board.h"
#include "engine/drawn.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using engine::TDrawnTexts;

// The text with every byte outside printable ASCII written as \xNN.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f && ch != '\\') {
            shown += ch;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    return shown;
}

[[noreturn]] void Fail(const char* what, const std::string& input, const std::string& engineSide,
                       const std::string& referenceSide) {
    std::fprintf(stderr, "%s\n  input:     %s\n  engine:    %s\n  reference: %s\n", what,
                 Shown(input).c_str(), Shown(engineSide).c_str(), Shown(referenceSide).c_str());
    std::abort();
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// The engine's message as its what() shows it. what() is a C string, so the
// message of a text holding a NUL byte ends at that byte.
std::string ExpectedMessage(std::string_view text) {
    const std::string message = reference::ReferenceMessage(text);
    return message.substr(0, message.find('\0'));
}

// A conversion's outcome: the value, or the message of its EConvertError.
struct Outcome {
    std::optional<std::int32_t> value;
    std::string error;

    std::string Describe() const {
        return value ? "value " + std::to_string(*value) : "error \"" + error + "\"";
    }
    bool operator==(const Outcome&) const = default;
};

Outcome EngineOutcome(std::string_view text) {
    try {
        return {engine::ParseNumber(text), {}};
    } catch (const engine::EConvertError& e) {
        return {std::nullopt, e.what()};
    }
}

Outcome ReferenceOutcome(std::string_view text) {
    const std::optional<std::int32_t> value = reference::ReferenceNumber(text);
    return {value, value ? std::string() : ExpectedMessage(text)};
}

void CheckParse(std::string_view text) {
    const Outcome engineSide = EngineOutcome(text);
    const Outcome referenceSide = ReferenceOutcome(text);
    if (!(engineSide == referenceSide)) {
        Fail("ParseNumber differs from the reference", Quoted(text), engineSide.Describe(),
             referenceSide.Describe());
    }
}

std::string Joined(const TDrawnTexts& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : " ") + Quoted(text);
    }
    return joined;
}

bool ReferenceComplete(const TDrawnTexts& texts) {
    return std::count(texts.begin(), texts.end(), "-") == 0;
}

// The six values, or the message of the first text that is not a number.
struct Reading {
    engine::TCombination values{};
    std::optional<std::string> error;
};

Reading ReferenceReading(const TDrawnTexts& texts) {
    Reading reading;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<std::int32_t> value = reference::ReferenceNumber(texts[i]);
        if (!value) {
            reading.error = ExpectedMessage(texts[i]);
            return reading;
        }
        reading.values[i] = *value;
    }
    return reading;
}

std::string Describe(const Reading& reading) {
    if (reading.error) {
        return "error \"" + *reading.error + "\"";
    }
    std::string values;
    for (const std::int32_t value : reading.values) {
        values += std::to_string(value) + " ";
    }
    return values;
}

void CheckComplete(const TDrawnTexts& texts) {
    const bool complete = engine::DrawnComplete(texts);
    if (complete != ReferenceComplete(texts)) {
        Fail("DrawnComplete differs from the reference", Joined(texts),
             complete ? "complete" : "not complete", complete ? "not complete" : "complete");
    }
}

void CheckReadDrawn(const TDrawnTexts& texts) {
    Reading engineSide;
    try {
        engineSide.values = engine::ReadDrawn(texts);
    } catch (const engine::EConvertError& e) {
        engineSide.error = e.what();
    }
    const Reading referenceSide = ReferenceReading(texts);
    const bool same = engineSide.error
                          ? engineSide.error == referenceSide.error
                          : !referenceSide.error && engineSide.values == referenceSide.values;
    if (!same) {
        Fail("ReadDrawn differs from the reference", Joined(texts), Describe(engineSide),
             Describe(referenceSide));
    }
}

bool SameBoard(const board::TBoard& a, const board::TBoard& b) {
    return a.Cells == b.Cells && a.Hits == b.Hits && a.Drawn == b.Drawn;
}

// Incomplete: nothing changes and nothing is reported. A text that is not a
// number: its error, and nothing changes. Otherwise only the drawn texts change,
// to the six values in order, in plain decimal.
void CheckOrderDrawn(const TDrawnTexts& texts) {
    board::TBoard before;
    before.Drawn = texts;
    board::TBoard after = before;
    std::optional<std::string> error;
    try {
        board::OrderDrawn(after);
    } catch (const engine::EConvertError& e) {
        error = e.what();
    }

    if (!ReferenceComplete(texts)) {
        if (error || !SameBoard(after, before)) {
            Fail("OrderDrawn acted on an incomplete combination", Joined(texts),
                 error.value_or("changed the board"), "nothing");
        }
        return;
    }
    const Reading reading = ReferenceReading(texts);
    if (reading.error) {
        if (error != reading.error || !SameBoard(after, before)) {
            Fail("OrderDrawn went wrong on a text that is no number", Joined(texts),
                 error.value_or("no error") + " / " + Joined(after.Drawn),
                 *reading.error + " / board unchanged");
        }
        return;
    }
    engine::TCombination sorted = reading.values;
    std::sort(sorted.begin(), sorted.end());
    TDrawnTexts expected;
    std::transform(sorted.begin(), sorted.end(), expected.begin(),
                   [](std::int32_t value) { return std::to_string(value); });
    if (error || after.Drawn != expected || after.Cells != before.Cells ||
        after.Hits != before.Hits) {
        Fail("OrderDrawn did not write the sorted combination", Joined(texts),
             error.value_or("") + Joined(after.Drawn), Joined(expected));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckParse(input);
    const TDrawnTexts texts = fuzz::SixTexts(input);
    for (const std::string& text : texts) {
        CheckParse(text);
    }
    CheckComplete(texts);
    CheckReadDrawn(texts);
    CheckOrderDrawn(texts);
    return 0;
}
