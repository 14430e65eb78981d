#pragma once
// The pointer signals the board camera reads: a position and its movement, a pinch amount, a double tap and the
// press, hold and release of a pointer. Tick advances them once a frame. Main thread only.
namespace app::input {

struct Vector3
{
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr bool operator==(Vector3, Vector3) = default;
    constexpr float SqrDistance(Vector3 o) const
    {
        return (x - o.x) * (x - o.x) + (y - o.y) * (y - o.y) + (z - o.z) * (z - o.z);
    }
};

class IInput
{
  public:
    virtual ~IInput() = default;

    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    // Screen pixels; the values of the last Tick.
    virtual Vector3 Position() const = 0;
    virtual Vector3 DeltaPosition() const = 0;
    virtual float PinchScroll() const = 0;
    virtual bool IsDoubleTap() const = 0;
    virtual bool IsPinch() const = 0;
    virtual bool IsButtonDown(int index) const = 0;
    virtual Vector3 DeltaPositionIndex(int index) const = 0;
    virtual bool IsButton(int index) const = 0;
    virtual bool IsButtonUp(int index) const = 0;
    virtual void Tick() = 0;
};

} // namespace app::input
