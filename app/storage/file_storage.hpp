#pragma once
// One record in one file. Writes replace the file atomically (temporary file, flush, rename) and leave it
// readable by its owner only; a reader never sees a half-written file.
#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/storage/atomic_file.hpp"

namespace app {

class IEncryptor
{
  public:
    virtual ~IEncryptor() = default;
    virtual std::string Encrypt(const std::string& text) const = 0;
    virtual std::string Decrypt(const std::string& text) const = 0;
};

// The file holds no secret (the token lives in protected storage), so the transform is the identity.
class EmptyEncryptor final : public IEncryptor
{
  public:
    std::string Encrypt(const std::string& text) const override { return text; }
    std::string Decrypt(const std::string& text) const override { return text; }
};

template <typename T> class FileStorage
{
  public:
    using Serialize = std::function<std::string(const T&)>;
    using Deserialize = std::function<T(const std::string&)>;

    FileStorage(const std::filesystem::path& folderPath, const std::string& fileName, bool useEncryption,
                Serialize serialize, Deserialize deserialize)
        : path_(folderPath / fileName), serialize_(std::move(serialize)), deserialize_(std::move(deserialize))
    {
        if (!std::filesystem::exists(folderPath)) {
            std::filesystem::create_directories(folderPath);
        }
        if (useEncryption) {
            encryptor_.emplace();
        }
    }

    const std::filesystem::path& Path() const { return path_; }

    void Put(const T& data)
    {
        auto text = serialize_(data);
        if (encryptor_) {
            text = encryptor_->Encrypt(text);
        }
        platform::storage::WriteFileAtomically(path_, text);
    }

    // Nothing for a missing or empty file; the deserializer's error for a malformed one.
    std::optional<T> Get() const
    {
        auto text = platform::storage::ReadWholeFile(path_);
        if (!text || text->empty()) {
            return std::nullopt;
        }
        if (encryptor_) {
            *text = encryptor_->Decrypt(*text);
            while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back()))) {
                text->pop_back();
            }
        }
        return deserialize_(*text);
    }

    std::optional<T> Pop()
    {
        std::optional<T> data;
        try {
            data = Get();
        } catch (...) {
            Delete();
            throw;
        }
        Delete();
        return data;
    }

    void Clear() { platform::storage::WriteFileAtomically(path_, ""); }
    void Delete() { std::filesystem::remove(path_); }

  private:
    std::filesystem::path path_;
    Serialize serialize_;
    Deserialize deserialize_;
    std::optional<EmptyEncryptor> encryptor_;
};

} // namespace app
