/*
 * Formats content errors as text and collects them in a list, where the four-part Add and Append
 * drop exact repeats.
 */
#include "core/ContentError.h"

std::string ContentError::ToString() const {
    std::string text = file.empty() ? std::string("edition") : file;
    if (row >= 0) text += ", row " + std::to_string(row) + " (line " + std::to_string(row + 1) + ")";
    if (cell >= 0) text += ", cell " + std::to_string(cell);
    text += ": " + message;
    return text;
}

void ContentErrors::Add(std::string file, int row, int cell, std::string message) {
    // Two readers may find the same fault (a file both the folder listing and the loader miss).
    for (const ContentError& e : _errors)
        if (e.row == row && e.cell == cell && e.file == file && e.message == message) return;
    _errors.push_back({std::move(file), row, cell, std::move(message)});
}

// Going through the comparing Add means that merging lists which share an error keeps it once.
void ContentErrors::Append(const std::vector<ContentError>& errors) {
    for (const ContentError& e : errors) Add(e.file, e.row, e.cell, e.message);
}

std::string ContentErrors::Report() const {
    std::string text = std::to_string(_errors.size()) + (_errors.size() == 1 ? " content error" : " content errors") + ":\n";
    for (const ContentError& e : _errors) text += "  " + e.ToString() + "\n";
    return text;
}
