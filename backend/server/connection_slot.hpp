#pragma once
// One place in a connection bound: the count it was taken from goes down when the connection ends.
#include <atomic>
#include <cstddef>
#include <memory>

namespace backend::server {

class ConnectionSlot
{
  public:
    ConnectionSlot() = default;
    // Takes over a place the caller has already counted in `count`.
    static ConnectionSlot Adopt(std::shared_ptr<std::atomic<std::size_t>> count)
    {
        ConnectionSlot slot;
        slot.count_ = std::move(count);
        return slot;
    }
    ConnectionSlot(ConnectionSlot&& other) noexcept = default;
    ConnectionSlot& operator=(ConnectionSlot&& other) noexcept
    {
        Release();
        count_ = std::move(other.count_);
        return *this;
    }
    ConnectionSlot(const ConnectionSlot&) = delete;
    ConnectionSlot& operator=(const ConnectionSlot&) = delete;
    ~ConnectionSlot() { Release(); }

  private:
    void Release()
    {
        if (count_) {
            count_->fetch_sub(1);
            count_.reset();
        }
    }

    std::shared_ptr<std::atomic<std::size_t>> count_;
};

} // namespace backend::server
