#pragma once

namespace app {

// A resource released explicitly, possibly before its owner ends.
class IDisposable
{
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Something the application context advances once per frame.
class IUpdatable
{
  public:
    virtual ~IUpdatable() = default;
    virtual void Update(float deltaTime) = 0;
};

// A service that is set up once after construction.
class IInitializable
{
  public:
    virtual ~IInitializable() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

} // namespace app
