/*
 * Keeps one list entry per connection and picks the one that must yield at the bound. Enter adds
 * the entry and returns its Place, Answered renews its rank, and destroying the Place erases it. A
 * chosen entry stays listed as leaving until then, so the places in use are the list's size less
 * leaving_.
 */
#include "backend/server/connection_table.hpp"

#include <utility>

namespace backend::server {

ConnectionTable::Place::Place(std::shared_ptr<ConnectionTable> table, std::list<Entry>::iterator at)
    : table_(std::move(table)), at_(at)
{
}

ConnectionTable::Place::~Place()
{
    std::lock_guard lock(table_->mutex_);
    if (at_->Leaving) {
        --table_->leaving_;
    }
    table_->entries_.erase(at_);
}

void ConnectionTable::Place::Answered()
{
    std::lock_guard lock(table_->mutex_);
    at_->Answered = true;
    at_->Since = ++table_->tick_;
}

std::shared_ptr<ConnectionTable> ConnectionTable::Make(std::size_t limit)
{
    return std::shared_ptr<ConnectionTable>(new ConnectionTable(limit));
}

std::unique_ptr<ConnectionTable::Place> ConnectionTable::Enter(Closer close)
{
    Closer closing;
    std::unique_ptr<Place> place;
    {
        std::lock_guard lock(mutex_);
        if (entries_.size() - leaving_ >= limit_) {
            // Closing is quick, but a flood of newcomers must not keep an unbounded number of sockets closing.
            if (leaving_ >= limit_) {
                return nullptr;
            }
            // An entry to pick exists: limit_ exceeds leaving_ here, so it is above zero, and at
            // least limit_ entries are not leaving. An unanswered one of tick 9 goes before an
            // answered one of tick 3.
            auto victim = entries_.end();
            for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
                // Unanswered before answered, and within each the earliest.
                if (!entry->Leaving &&
                    (victim == entries_.end() ||
                     std::make_pair(entry->Answered, entry->Since) < std::make_pair(victim->Answered, victim->Since))) {
                    victim = entry;
                }
            }
            victim->Leaving = true;
            ++leaving_;
            // Copied, and called after unlocking: mutex_ is not recursive, and the entry may be
            // erased once the lock is free.
            closing = victim->Close;
        }
        entries_.push_back(Entry{std::move(close), false, ++tick_, false});
        place.reset(new Place(shared_from_this(), std::prev(entries_.end())));
    }
    if (closing) {
        closing();
    }
    return place;
}

std::size_t ConnectionTable::Open() const
{
    std::lock_guard lock(mutex_);
    return entries_.size() - leaving_;
}

} // namespace backend::server
