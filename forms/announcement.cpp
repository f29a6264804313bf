#include "forms/announcement.h"

#include "engine/drawn.h"

#include <algorithm>

namespace forms {

namespace {

// The texts joined by commas, as a list is read out.
template <class Texts> std::string Listed(const Texts& texts) {
    std::string list;
    for (const std::string& text : texts) {
        if (!list.empty()) {
            list += ", ";
        }
        list += text;
    }
    return list;
}

// The largest hit count. Counts are plain decimal without leading zeros, so
// the longer text is the larger number, and of two as long the later in order.
std::string BestHits(const board::TBoard& board) {
    return *std::max_element(board.Hits.begin(), board.Hits.end(),
                             [](const std::string& a, const std::string& b) {
                                 return a.size() != b.size() ? a.size() < b.size() : a < b;
                             });
}

}  // namespace

std::string GenerateAnnouncement(const board::TBoard& board) {
    const bool counted = engine::DrawnComplete(board.Drawn);
    std::string text = "Нові комбінації.";
    if (counted) {
        text += " Найбільше попадань " + BestHits(board) + ".";
    } else {
        text += " Попадання не пораховано, випавша комбінація неповна.";
    }
    for (int r = 0; r < board::RowCount; ++r) {
        text += " Ряд " + std::to_string(r + 1) + ", числа " + Listed(board.Cells[r]);
        if (counted) {
            text += ", попадань " + board.Hits[r];
        }
        text += '.';
    }
    return text;
}

std::string OrderAnnouncement(const board::TBoard& board) {
    if (!engine::DrawnComplete(board.Drawn)) {
        return "Випавша комбінація неповна, її не впорядковано.";
    }
    return "Випавша комбінація за зростанням " + Listed(board.Drawn) + ".";
}

}  // namespace forms
