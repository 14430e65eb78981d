// The die component of a die object: where the die is, which number sits on which side, and whether it lies
// still. The dice roller moves it; everything else only reads it.
#pragma once

#include "platform/dice/die_numbering.hpp"
#include "platform/ui/component.hpp"

namespace platform::dice {

class PhysicsDie final : public ui::Cloneable<PhysicsDie>
{
  public:
    bool IsAtRest() const { return atRest_; }
    const Pose& CurrentPose() const { return pose_; }
    const DieNumbering& Numbering() const { return numbering_; }
    float Size() const { return size_; }

    // The number on the side that faces up now.
    int TopNumber() const { return numbering_.NumberOn(UpSide(pose_.orientation)); }
    Vec3 WorldNormalOf(int number) const { return pose_.orientation.Rotate(numbering_.NormalOf(number)); }
    Vec3 WorldPictureUpOf(int number) const { return pose_.orientation.Rotate(numbering_.PictureUpOf(number)); }

    // The roller's side.
    void Place(const Pose& pose, bool atRest)
    {
        pose_ = pose;
        atRest_ = atRest;
    }
    void SetAtRest(bool atRest) { atRest_ = atRest; }
    void SetNumbering(const DieNumbering& numbering) { numbering_ = numbering; }
    void SetSize(float size) { size_ = size; }

  private:
    Pose pose_;
    DieNumbering numbering_;
    float size_ = 1;
    bool atRest_ = true;
};

} // namespace platform::dice
