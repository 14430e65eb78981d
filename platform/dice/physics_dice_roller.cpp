/*
 * Takes throws and plays them back. Update starts a pending throw through TakeThrow, which
 * simulates it whole, sets the numbering of the dice from their recorded rest poses and shows the
 * start; later updates add to the played time and let Play pose the dice from the record. Dice,
 * wanted faces and tracks share one index, so all three must keep the same order.
 */
#include "platform/dice/physics_dice_roller.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace platform::dice {

namespace {

// Of the turns that put the number on the side facing up, the one whose picture reads upright to a viewer in
// front of the table (its top pointing away, toward -z).
DieNumbering Upright(int number, const Quat& orientation)
{
    const auto candidates = DieNumbering::Putting(number, UpSide(orientation));
    // For a flat die turned 30 degrees the four candidates score about 0.87, 0.5, -0.87 and -0.5,
    // so the winner is at most 45 degrees off upright.
    return *std::max_element(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        return -orientation.Rotate(a.PictureUpOf(number)).z < -orientation.Rotate(b.PictureUpOf(number)).z;
    });
}

} // namespace

std::unique_ptr<ui::Component> PhysicsDiceRoller::Clone() const
{
    auto copy = std::make_unique<PhysicsDiceRoller>(*this);
    // With the copied seed both rollers would throw alike; two 32-bit draws fill the 64 bits.
    copy->seed_ = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    return copy;
}

PhysicsDie* PhysicsDiceRoller::DieAt(std::size_t index) const
{
    if (index >= dice_.size()) {
        return nullptr;
    }
    ui::Node* node = dice_[index].Get();
    return node ? node->GetComponent<PhysicsDie>() : nullptr;
}

void PhysicsDiceRoller::SetRoll(bool roll)
{
    roll_ = roll;
    if (roll) {
        for (std::size_t i = 0; i < dice_.size(); ++i) {
            if (PhysicsDie* die = DieAt(i)) {
                die->SetAtRest(false);
            }
        }
    }
}

void PhysicsDiceRoller::Update(double deltaSeconds)
{
    if (roll_) {
        roll_ = false;
        TakeThrow();
        return; // the throw's first pose shows this frame
    }
    if (throw_) {
        played_ += deltaSeconds;
        Play();
    }
}

void PhysicsDiceRoller::TakeThrow()
{
    throw_ = SimulateThrow(settings_, seed_, dice_.size(), pushes_);
    pushes_.clear();
    ++seed_;
    played_ = 0;
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        PhysicsDie* die = DieAt(i);
        if (!die) {
            continue;
        }
        const DieTrack& track = throw_->dice[i];
        die->SetSize(settings_.dieSize);
        // A die without a wanted face falls as it falls.
        if (i < wantedFaces_.size() && wantedFaces_[i] >= 1 && wantedFaces_[i] <= DieNumbering::Faces) {
            // The rest orientation is already known, so the numbers are set before the first pose
            // shows; an entry of 0 keeps the numbering of the throw before.
            die->SetNumbering(Upright(wantedFaces_[i], track.rest.orientation));
        }
    }
    Play();
}

void PhysicsDiceRoller::Play()
{
    // With a step of 1/120 s, 0.0125 s played gives position 1.5: halfway between poses 1 and 2.
    const double position = played_ / static_cast<double>(throw_->step);
    const auto index = static_cast<std::size_t>(position);
    const auto blend = static_cast<float>(position - static_cast<double>(index));
    for (std::size_t i = 0; i < std::min(dice_.size(), throw_->dice.size()); ++i) {
        PhysicsDie* die = DieAt(i);
        if (!die) {
            continue;
        }
        const DieTrack& track = throw_->dice[i];
        // Also the bound for poses[index] below, as restStep never exceeds the index of the last
        // pose.
        if (index >= track.restStep) {
            die->Place(track.rest, true);
            continue;
        }
        const Pose& a = track.poses[index];
        const Pose& b = track.poses[std::min(index + 1, track.poses.size() - 1)];
        die->Place({Lerp(a.position, b.position, blend), Nlerp(a.orientation, b.orientation, blend)}, false);
    }
}

void PhysicsDiceRoller::RemapReferences(const ui::CloneMap& map)
{
    for (auto& die : dice_) {
        die = Remap(die, map);
    }
}

} // namespace platform::dice
