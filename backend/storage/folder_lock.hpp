#pragma once
// The back end's data folder: made owner-only, its files owner-only, and held by one back end at a time.
#include <filesystem>
#include <string>

namespace backend::storage {

// Makes the folder (0700) where it is missing; an existing folder is left as its owner set it.
void MakeOwnerOnlyFolder(const std::filesystem::path& folder);

// Makes the file empty (0600) where it is missing, and takes group and other rights off an existing one.
void MakeOwnerOnlyFile(const std::filesystem::path& file);

// "backend.lock" in the folder, locked for the holder's life (the lock ends with the process, however it ends).
// Throws std::runtime_error naming the process that holds it when another back end has the folder.
class DataFolderLock
{
  public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    int fd_ = -1;
};

} // namespace backend::storage
