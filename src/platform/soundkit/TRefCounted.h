#pragma once

namespace Zell::SoundKit
{
// The reference count of a kit interface: made with one reference, deleted by its last drop.
template <typename Interface> class TRefCounted : public Interface
{
  public:
    TRefCounted() = default;
    TRefCounted(const TRefCounted&) = delete;
    TRefCounted& operator=(const TRefCounted&) = delete;

    void grab() override { ++m_References; }
    bool drop() override
    {
        if (--m_References > 0)
            return false;
        // Whatever the last-reference work grabs and drops again must not delete the object twice.
        ++m_References;
        OnLastReference();
        if (--m_References > 0)
            return false;
        delete this;
        return true;
    }

  protected:
    ~TRefCounted() override = default;
    // Runs before the object is deleted, while it is still whole.
    virtual void OnLastReference() {}

  private:
    int m_References = 1;
};
} // namespace Zell::SoundKit
