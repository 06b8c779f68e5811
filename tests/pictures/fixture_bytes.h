// Byte buffers for writing picture files by hand and for spoiling them in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

void AppendLe16(Bytes& bytes, std::uint32_t value);
void AppendLe32(Bytes& bytes, std::uint32_t value);
void AppendBe32(Bytes& bytes, std::uint32_t value);
void AppendText(Bytes& bytes, const char* text);
void PutLe32(Bytes& bytes, std::size_t at, std::uint32_t value);
void PutBe16(Bytes& bytes, std::size_t at, std::uint32_t value);

bool WriteBytes(const std::string& path, const Bytes& bytes);
Bytes ReadBytes(const std::string& path);
