// A fault in an edition's content: which file, which row and cell, and what is wrong. Readers
// and the loader collect every fault they find instead of stopping at the first, so an author
// sees the whole list at once.
#pragma once

#include <string>
#include <vector>

struct ContentError {
    std::string file;     // path inside the edition folder, e.g. "text/RegionData_USA.txt"
    int row = -1;         // 0-based row of the file (row 0 is the header); -1 when not tied to a row
    int cell = -1;        // 0-based cell of the row; -1 when not tied to a cell
    std::string message;

    // "text/RegionData_USA.txt, row 3 (line 4), cell 7: ..."
    std::string ToString() const;
};

class ContentErrors {
public:
    void Add(std::string file, int row, int cell, std::string message);
    void Add(ContentError error) { _errors.push_back(std::move(error)); }
    void Append(const std::vector<ContentError>& errors);

    bool Empty() const { return _errors.empty(); }
    std::size_t Count() const { return _errors.size(); }
    const std::vector<ContentError>& All() const { return _errors; }

    // One line per error, preceded by a line that counts them.
    std::string Report() const;

private:
    std::vector<ContentError> _errors;
};
