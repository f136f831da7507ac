/*
 * Writes bundles as zip files in memory and reads them back from memory or disk. Pack stores each
 * entry as a member named "kind/name" and adds the index last; the private constructor parses that
 * index into index_, through which Read and Names answer. Member bytes are unpacked anew on each
 * Read and not kept. Failures of the zip calls go through Expect, which throws.
 */
#include "engine/assets/archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

constexpr char IndexFile[] = "index.json";
// 256 MiB, applied to each stream in ReadAll and to the sum of all indexed members in FromBytes.
constexpr std::size_t MaxUnpackedBytes = std::size_t{256} << 20;
constexpr zip_uint16_t FirstDosDate = 1 << 5 | 1;  // 1980-01-01, in place of the day of the build.
// The position is the AssetKind value, in Pack as in the constructor, so both lists must keep the
// same order. The names are also stored in bundles: after a renaming, older entries would be
// skipped as unknown.
constexpr std::array<std::string_view, 4> KindNames = {"text", "picture", "sound", "template"};

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

void Expect(bool condition, const std::string& failure) {
  if (!condition) throw std::runtime_error(failure);
}

// Reads to the end, where the checksum is tested, rather than trusting the size that the archive claims.
template <class Stream>
std::string ReadAll(Stream* stream, zip_int64_t (*read)(Stream*, void*, zip_uint64_t), std::size_t claimed = 0) {
  constexpr std::size_t MostOnTrust = 8 << 20;
  std::string bytes;
  // The claimed size is only a hint for the first allocation: a claim of 4 GiB reserves 8 MiB, and
  // the string grows with what really arrives.
  bytes.reserve(std::min(claimed, MostOnTrust));
  std::array<char, 1 << 16> chunk;
  while (const zip_int64_t count = read(stream, chunk.data(), chunk.size())) {
    // A negative count is a read error, which includes a checksum that does not match at the end.
    Expect(count > 0 && bytes.size() < MaxUnpackedBytes, "the bundle is damaged");
    bytes.append(chunk.data(), count);
  }
  return bytes;
}

// The zip takes its own share of the source.
zip* OpenSource(const Source& source, int flags) {
  zip* file = source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr;
  // An opened zip owns the source and frees it when closed. The extra reference leaves the
  // caller's Source valid, which Pack needs to read the result; after a failed open the caller is
  // still the only owner.
  if (file) zip_source_keep(source.get());
  return file;
}

void AddMember(zip* file, const std::string& name, const std::string& bytes, bool compress) {
  // The bytes are not copied, so they must stay alive and unchanged until zip_close has written
  // them.
  zip_source_t* source = zip_source_buffer(file, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(file, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // Only a successful add hands the source over to the zip.
  if (index < 0) zip_source_free(source);
  Expect(index >= 0, "cannot pack " + name + ": " + zip_strerror(file));
  zip_set_file_compression(file, index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  zip_file_set_dostime(file, index, 0, FirstDosDate, 0);
}

}  // namespace

std::string Archive::Pack(const std::vector<ArchiveEntry>& entries) {
  const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip, Discard> file(OpenSource(memory, ZIP_TRUNCATE));
  Expect(file != nullptr, "cannot start a bundle");

  auto index = nlohmann::json::array();
  for (const auto& [name, kind, packed] : entries) {
    const std::string kindName(KindNames.at(static_cast<std::size_t>(kind)));
    const std::string member = kindName + "/" + name;
    // Pictures are compressed already, and sounds shrink too little to be worth the wait when they are loaded.
    AddMember(file.get(), member, packed.bytes, kind == AssetKind::Text || kind == AssetKind::Template);
    auto& line = index.emplace_back(nlohmann::json{{"name", name}, {"kind", kindName}, {"file", member}});
    if (kind != AssetKind::Picture) continue;
    line["pixelsPerUnit"] = packed.pixelsPerUnit;
    line["border"] = {packed.border.left, packed.border.top, packed.border.right, packed.border.bottom};
  }
  // A named variable, because the zip reads this text as late as zip_close.
  const std::string indexText = index.dump();
  AddMember(file.get(), IndexFile, indexText, true);

  Expect(zip_close(file.get()) == 0, "cannot finish the bundle");
  // A successful zip_close has already freed the handle, so it must not be discarded as well.
  // After a failure it still belongs to the unique_ptr.
  file.release();
  Expect(zip_source_open(memory.get()) == 0, "cannot read the bundle back");
  return ReadAll(memory.get(), zip_source_read);
}

Archive Archive::FromBytes(std::string bytes) {
  // The zip reads straight from this buffer. On the heap it keeps its address when the Archive is
  // moved, and bytes_ is declared before zip_ so that it outlives the handle.
  auto kept = std::make_unique<const std::string>(std::move(bytes));
  const Source memory(zip_source_buffer_create(kept->data(), kept->size(), 0, nullptr), zip_source_free);
  Archive archive(OpenSource(memory, ZIP_RDONLY), std::move(kept));
  // Testing every checksum now makes damage fail the load, which can be mended and tried again, and not some later use.
  std::size_t unpacked = 0;
  for (const auto& [key, asset] : archive.index_) {
    unpacked += archive.ReadMember(asset.file).size();
    Expect(unpacked <= MaxUnpackedBytes, "the bundle is too large");
  }
  return archive;
}

Archive Archive::FromFile(const std::filesystem::path& path) {
  return Archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), nullptr);
}

Archive::Archive(zip* file, std::unique_ptr<const std::string> bytes) : bytes_(std::move(bytes)), zip_(file) {
  // zip_ owns the handle by now, so a throw here or further down still closes it.
  Expect(file != nullptr, "not a bundle");
  for (const auto& line : nlohmann::json::parse(ReadMember(IndexFile))) {
    const auto kind = std::ranges::find(KindNames, line.at("kind").get<std::string>());
    if (kind == KindNames.end()) continue;  // Of a later version of the game.

    // A repeated kind and name overwrites the earlier line, so the last one counts.
    Indexed& asset = index_[{static_cast<AssetKind>(kind - KindNames.begin()), line.at("name")}];
    asset.file = line.at("file");
    asset.settings.pixelsPerUnit = line.value("pixelsPerUnit", 1.0F);
    const auto [left, top, right, bottom] = line.value("border", std::array<float, 4>{});
    asset.settings.border = {left, top, right, bottom};
  }
}

std::optional<PackedAsset> Archive::Read(const std::string& name, AssetKind kind) const {
  const auto found = index_.find({kind, name});
  if (found == index_.end()) return std::nullopt;
  PackedAsset packed = found->second.settings;
  packed.bytes = ReadMember(found->second.file);
  return packed;
}

std::vector<std::string> Archive::Names(AssetKind kind) const {
  std::vector<std::string> names;
  // The map is ordered by kind and then by name, which makes the names of one kind come out
  // sorted.
  for (const auto& [key, asset] : index_) {
    if (key.first == kind) names.push_back(key.second);
  }
  return names;
}

std::string Archive::ReadMember(const std::string& file) const {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> member(zip_fopen(zip_.get(), file.c_str(), 0), zip_fclose);
  Expect(member != nullptr, "the bundle lacks " + file);
  // Zeroed first, so that a failed zip_stat merely means no reservation.
  zip_stat_t about{};
  zip_stat(zip_.get(), file.c_str(), 0, &about);
  return ReadAll(member.get(), zip_fread, about.size);
}

void Archive::Discard::operator()(zip* file) const { zip_discard(file); }

}  // namespace engine
