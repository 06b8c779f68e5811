// Reads a text data source line by line, naming the file and line in every error.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CLineReader {
 public:
  // Throws std::runtime_error when the file cannot be read.
  explicit CLineReader(const std::string& path);
  virtual ~CLineReader() = default;

  // The words of the next command line; blank lines and lines starting with '#' are skipped.
  // False at the end of the file.
  virtual bool NextCommand(std::vector<std::string>& words);
  // The next line exactly as it stands: a row of art, where '#' and '.' are pixels.
  virtual std::string NextRow();
  [[noreturn]] virtual void Fail(const std::string& message) const;
  // The command must have from least to most words, its name included.
  virtual void ExpectWords(const std::vector<std::string>& words, std::size_t least,
                           std::size_t most) const;
  virtual int Integer(const std::string& word) const;
  virtual double Number(const std::string& word) const;

 private:
  std::string path_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};
