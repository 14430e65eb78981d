#pragma once
// A one-way conversion of one source type into one target type, for a pair that needs a rule of its own rather
// than member-by-member copies.
namespace app {

template <class From, class To> class ITypeMapper
{
  public:
    virtual ~ITypeMapper() = default;
    virtual To Map(const From& source) const = 0;
};

} // namespace app
