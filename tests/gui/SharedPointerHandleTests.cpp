/*
 * Checks that copies of a handle share one slot: a reset through one copy empties the others,
 * while a pointer already taken from a handle keeps the object alive.
 */
#include <toolkit/gui/Quorrin_SharedPointerHandle.h>

#include <gtest/gtest.h>

namespace quorrin
{
namespace
{

// Counts its living instances in the test's own variable, which must outlive them.
struct Counted
{
    explicit Counted (int& liveCountToUse)
        : liveCount (liveCountToUse)
    {
        ++liveCount;
    }
    ~Counted() { --liveCount; }

    int& liveCount;
};

TEST (SharedPointerHandle, DefaultHandleHoldsNothing)
{
    const SharedPointerHandle<Counted> handle;
    const auto copy = handle;

    EXPECT_EQ (handle.get(), nullptr);
    EXPECT_EQ (copy.get(), nullptr);
}

TEST (SharedPointerHandle, ResetThroughAnyCopyClearsEveryCopy)
{
    auto liveCount = 0;
    SharedPointerHandle<Counted> owner (std::make_shared<Counted> (liveCount));
    auto copy = owner;
    const auto copyOfCopy = copy;

    ASSERT_NE (owner.get(), nullptr);
    EXPECT_EQ (copy.get(), owner.get());

    // Resets a copy, not the first handle, to show that no copy is special.
    copy.reset();

    EXPECT_EQ (owner.get(), nullptr);
    EXPECT_EQ (copyOfCopy.get(), nullptr);
    EXPECT_EQ (liveCount, 0);
}

TEST (SharedPointerHandle, ObjectInUseSurvivesResetUntilReleased)
{
    auto liveCount = 0;
    SharedPointerHandle<Counted> handle (std::make_shared<Counted> (liveCount));
    auto inUse = handle.get();

    handle.reset();

    EXPECT_EQ (handle.get(), nullptr);
    EXPECT_EQ (liveCount, 1);
    // This was the last owner, so the object is destroyed here.
    inUse.reset();
    EXPECT_EQ (liveCount, 0);
}

} // namespace
} // namespace quorrin
