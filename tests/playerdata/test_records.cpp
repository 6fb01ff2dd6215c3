#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "playerdata/records.h"

namespace {

// An anonymous binary stream holding the given bytes, positioned at the start.
class Stream {
public:
    explicit Stream(const std::string& bytes = std::string()) : f_(std::tmpfile()) {
        std::fwrite(bytes.data(), 1, bytes.size(), f_);
        std::rewind(f_);
    }
    ~Stream() { std::fclose(f_); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    std::FILE* get() const { return f_; }

    // Everything written so far.
    std::string bytes() const {
        std::fflush(f_);
        const long end = std::ftell(f_);
        std::string out(static_cast<size_t>(end), '\0');
        std::rewind(f_);
        (void)std::fread(&out[0], 1, out.size(), f_);
        return out;
    }

private:
    std::FILE* f_;
};

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

}  // namespace

TEST(Records, U32IsBigEndianAndTwosComplement) {
    Stream out;
    writeU32(out.get(), 1);
    writeU32(out.get(), 0x3BF7CBC8u);
    writeU32(out.get(), static_cast<std::uint32_t>(-2));
    EXPECT_EQ(out.bytes(), bytes({0, 0, 0, 1, 0x3B, 0xF7, 0xCB, 0xC8, 0xFF, 0xFF, 0xFF, 0xFE}));

    Stream in(bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x3B, 0xF7, 0xCB, 0xC8}));
    const std::uint32_t all = readU32(in.get());
    EXPECT_EQ(all, 4294967295u);
    EXPECT_EQ(static_cast<std::int32_t>(all), -1);
    EXPECT_EQ(readU32(in.get()), 0x3BF7CBC8u);
}

TEST(Records, ShortIntegerReadsAsZeroAndLaterReadsStayZero) {
    Stream in(bytes({0x12, 0x34}));
    EXPECT_EQ(readU32(in.get()), 0u);
    EXPECT_EQ(readU32(in.get()), 0u);
    EXPECT_FALSE(readBool(in.get()));
    EXPECT_EQ(readString(in.get()), "");
}

TEST(Records, BoolWritesOneOrZeroAndReadsAnyNonZeroAsTrue) {
    Stream out;
    writeBool(out.get(), true);
    writeBool(out.get(), false);
    EXPECT_EQ(out.bytes(), bytes({1, 0}));

    Stream in(bytes({0, 1, 0x80}));
    EXPECT_FALSE(readBool(in.get()));
    EXPECT_TRUE(readBool(in.get()));
    EXPECT_TRUE(readBool(in.get()));
    EXPECT_FALSE(readBool(in.get()));  // past the end
}

TEST(Records, PairIsXThenYAndEachHalfDefaultsAlone) {
    Stream out;
    writePair(out.get(), Point(-1, 300));
    EXPECT_EQ(out.bytes(), bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0x2C}));

    Stream full(out.bytes());
    EXPECT_EQ(readPair(full.get()), Point(-1, 300));

    // Only x arrives in full; y is cut after two bytes.
    Stream cut(bytes({0, 0, 0, 7, 0, 0}));
    EXPECT_EQ(readPair(cut.get()), Point(7, 0));
}

TEST(Records, StringRecordsOnDisk) {
    struct Case {
        std::string value;
        std::string disk;
    } cases[] = {
        {"Ann", bytes({0, 0, 0, 4, 'A', 'n', 'n', 0})},
        {"", bytes({0, 0, 0, 0})},
        {std::string("a\0b", 3), bytes({0, 0, 0, 4, 'a', 0, 'b', 0})},
    };
    for (const Case& c : cases) {
        Stream out;
        writeString(out.get(), c.value);
        EXPECT_EQ(out.bytes(), c.disk) << c.value;
        Stream in(c.disk + bytes({0, 0, 0, 9}));
        EXPECT_EQ(readString(in.get()), c.value);
        EXPECT_EQ(readU32(in.get()), 9u) << "the next field follows the string";
    }
}

TEST(Records, TruncatedStringKeepsItsLengthWithZeroBytes) {
    Stream in(bytes({0, 0, 0, 4, 'A'}));
    EXPECT_EQ(readString(in.get()), std::string("A\0\0", 3));

    Stream noLength(bytes({0, 0, 4}));
    EXPECT_EQ(readString(noLength.get()), "");
}

TEST(Records, StringWithoutTerminatorDropsItsLastStoredByte) {
    // The last of the L bytes is taken as the terminator whatever it holds.
    Stream in(bytes({0, 0, 0, 3, 'x', 'y', 'z'}));
    EXPECT_EQ(readString(in.get()), "xy");
}

TEST(Records, OverLongStringReadsAsEmptyAndSkipsItsBytes) {
    const std::uint32_t len = kMaxStringRecord + 1;
    std::string disk = bytes({0, int(len >> 16) & 0xFF, int(len >> 8) & 0xFF, int(len) & 0xFF});
    disk += std::string(len, 'q');
    disk += bytes({0, 0, 0, 42});
    Stream in(disk);
    EXPECT_EQ(readString(in.get()), "");
    EXPECT_EQ(readU32(in.get()), 42u);

    // A length near 4 GB in a short file must neither allocate it nor crash.
    Stream damaged(bytes({0xFF, 0xFF, 0xFF, 0xF0, 'a', 'b'}));
    EXPECT_EQ(readString(damaged.get()), "");
    EXPECT_EQ(readU32(damaged.get()), 0u);
}

TEST(Records, LongestAcceptedStringRoundTrips) {
    const std::string s(kMaxStringRecord - 1, 'k');
    Stream out;
    writeString(out.get(), s);
    Stream in(out.bytes());
    EXPECT_EQ(readString(in.get()), s);
}

TEST(Records, RandomFieldsRoundTripInSequence) {
    std::srand(2024);
    Stream out;
    std::vector<std::uint32_t> numbers;
    std::vector<std::string> strings;
    for (int i = 0; i < 50; ++i) {
        numbers.push_back(static_cast<std::uint32_t>(std::rand()) * 2654435761u);
        std::string s(static_cast<size_t>(std::rand() % 40), '\0');
        for (char& c : s) c = static_cast<char>(std::rand() & 0xFF);
        strings.push_back(s);
        writeU32(out.get(), numbers.back());
        writeString(out.get(), s);
        writeBool(out.get(), i % 3 == 0);
    }
    Stream in(out.bytes());
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(readU32(in.get()), numbers[i]);
        EXPECT_EQ(readString(in.get()), strings[i]);
        EXPECT_EQ(readBool(in.get()), i % 3 == 0);
    }
}
