/*
 * Checks that SingleTon gives each derived type one instance of its own, which keeps its state: a
 * counter raised once reads 1 on a later call.
 */
#include <gtest/gtest.h>

#include "app/SingleTon.h"

namespace {

class Catalogue : public SingleTon<Catalogue> {
  public:
    int reads = 0;
};

class Other : public SingleTon<Other> {};

TEST(SingleTon, OneInstancePerTypeKeptBetweenCalls) {
    Catalogue::getInstance()->reads++;
    EXPECT_EQ(Catalogue::getInstance(), Catalogue::getInstance());
    EXPECT_EQ(Catalogue::getInstance()->reads, 1);
    EXPECT_NE(static_cast<void*>(Other::getInstance()), static_cast<void*>(Catalogue::getInstance()));
}

}  // namespace
