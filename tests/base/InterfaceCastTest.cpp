#include "base/InterfaceCast.h"

#include <gtest/gtest.h>

namespace {

struct Drawable {
    virtual ~Drawable() = default;
    virtual int draw() const = 0;
};

struct Shape {
    virtual ~Shape() = default;
};

/// Lacks the interface, which the class below it adds: a miss remembered for the one must not hide the other.
struct Box : Shape { };

struct PaintedBox : Box, Drawable {
    int draw() const override { return 7; }
};

} // namespace

TEST(InterfaceCast, FindsTheInterfaceByTheObjectsOwnClassEveryTime)
{
    Box box;
    PaintedBox painted;
    Shape* shapes[] = {&box, &painted, &box, &painted};
    for (Shape* shape : shapes) {
        Drawable* drawable = interfaceCast<Drawable>(shape);
        if (shape == &box) {
            EXPECT_EQ(drawable, nullptr);
        } else {
            ASSERT_EQ(drawable, static_cast<Drawable*>(&painted));
            EXPECT_EQ(drawable->draw(), 7);
        }
    }
    EXPECT_EQ(interfaceCast<Drawable>(static_cast<Shape*>(nullptr)), nullptr);
}
