/*
 * Builds and edits byte buffers of picture files. The Append functions grow the buffer; the Put
 * functions overwrite in place through at(), so writing past the end throws std::out_of_range
 * rather than growing it.
 */
#include "fixture_bytes.h"

#include <cstring>
#include <fstream>
#include <iterator>

void AppendLe16(Bytes& bytes, std::uint32_t value) {
  bytes.push_back(value & 0xFF);
  bytes.push_back((value >> 8) & 0xFF);
}

void AppendLe32(Bytes& bytes, std::uint32_t value) {
  // Low half first, which makes the whole value little-endian.
  AppendLe16(bytes, value & 0xFFFF);
  AppendLe16(bytes, value >> 16);
}

void AppendBe32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back((value >> shift) & 0xFF);
  }
}

void AppendText(Bytes& bytes, const char* text) {
  bytes.insert(bytes.end(), text, text + std::strlen(text));
}

void PutLe32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes.at(at + i) = (value >> (8 * i)) & 0xFF;
  }
}

void PutBe16(Bytes& bytes, std::size_t at, std::uint32_t value) {
  bytes.at(at) = (value >> 8) & 0xFF;
  bytes.at(at + 1) = value & 0xFF;
}

bool WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // False if the file could not be opened or written.
  return out.good();
}

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An unreadable path leaves the stream failed, which yields an empty buffer.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
