/*
 * Loads the whole file into lines at construction, then hands them out through one cursor.
 * NextCommand and NextRow both advance it: NextCommand splits a line into words and skips blank
 * and comment lines, while NextRow returns a line as it stands. Fail uses the cursor as the line
 * number; since the cursor moves past each line as it is read, that is the 1-based number of the
 * line just consumed.
 */
#include "line_reader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// The whole word must parse: "12px" is as wrong as "px".
template <typename Parse>
auto ParsedWord(const CLineReader& reader, const std::string& word, const char* kind, Parse parse) {
  std::size_t used = 0;
  decltype(parse(word, &used)) value{};
  try {
    value = parse(word, &used);
  } catch (const std::logic_error&) {
    // std::stoi and std::stod throw std::invalid_argument or std::out_of_range, both logic_errors;
    // either one becomes the same 'is not' failure.
    used = 0;
  }
  if (used == 0 || used != word.size()) {
    reader.Fail("'" + word + "' is not " + kind);
  }
  return value;
}

}  // namespace

CLineReader::CLineReader(const std::string& path) : path_(path) {
  std::ifstream file(path);
  if (!file) {
    throw std::runtime_error(path + ": cannot be read");
  }
  std::string line;
  while (std::getline(file, line)) {
    // A trailing carriage return from CRLF files is dropped so art rows keep their true width.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines_.push_back(line);
  }
}

bool CLineReader::NextCommand(std::vector<std::string>& words) {
  while (next_ < lines_.size()) {
    std::istringstream line(lines_[next_++]);
    words.clear();
    for (std::string word; line >> word;) {
      words.push_back(word);
    }
    // A '#' at the start of the first word marks a comment line.
    if (!words.empty() && words.front().front() != '#') {
      return true;
    }
  }
  return false;
}

std::string CLineReader::NextRow() {
  if (next_ >= lines_.size()) {
    Fail("a row of art is missing at the end of the file");
  }
  return lines_[next_++];
}

void CLineReader::Fail(const std::string& message) const {
  throw std::runtime_error(path_ + ":" + std::to_string(next_) + ": " + message);
}

void CLineReader::ExpectWords(const std::vector<std::string>& words, std::size_t least,
                              std::size_t most) const {
  if (words.size() < least || words.size() > most) {
    Fail("'" + words.front() + "' takes " + (most > least ? "at least " : "") +
         std::to_string(least - 1) + " values");
  }
}

int CLineReader::Integer(const std::string& word) const {
  return ParsedWord(*this, word, "a whole number", [](const std::string& text, std::size_t* used) {
    return std::stoi(text, used);
  });
}

double CLineReader::Number(const std::string& word) const {
  return ParsedWord(*this, word, "a number", [](const std::string& text, std::size_t* used) {
    return std::stod(text, used);
  });
}
