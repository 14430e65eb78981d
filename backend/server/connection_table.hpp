#pragma once
// The open HTTP connections under their bound. A newcomer past it takes the place of another connection rather
// than being refused: the oldest one that has not yet had an answer (part of a request, or a whole header and no
// body), else the one whose last answer is oldest, whatever it waits for now (its next request, the rest of one, or
// its client reading a reply). A newcomer is refused only while as many connections as the bound are still closing.
// Thread-safe; places may outlive the server that made the table.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>

namespace backend::server {

class ConnectionTable : public std::enable_shared_from_this<ConnectionTable>
{
  public:
    // Closes its connection; called from whichever thread takes a place, so it only hands the close to the
    // connection's own strand.
    using Closer = std::function<void()>;

  private:
    struct Entry
    {
        Closer Close;
        bool Answered = false;
        // The tick of the connection's arrival until its first answer, then of its last answer.
        std::uint64_t Since = 0;
        bool Leaving = false;
    };

  public:
    class Place
    {
      public:
        ~Place();
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        // A reply has been written.
        void Answered();

      private:
        friend class ConnectionTable;
        Place(std::shared_ptr<ConnectionTable> table, std::list<Entry>::iterator at);
        std::shared_ptr<ConnectionTable> table_;
        std::list<Entry>::iterator at_;
    };

    static std::shared_ptr<ConnectionTable> Make(std::size_t limit);

    // A place for a new connection; with the table full another connection is closed to make room. Null while
    // as many as the bound are still closing.
    std::unique_ptr<Place> Enter(Closer close);
    // The places held by connections not being let go.
    std::size_t Open() const;

  private:
    explicit ConnectionTable(std::size_t limit) : limit_(limit) {}

    const std::size_t limit_;
    mutable std::mutex mutex_;
    std::list<Entry> entries_;
    std::size_t leaving_ = 0;
    std::uint64_t tick_ = 0;
};

} // namespace backend::server
