// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The rewind has two jobs: it puts the reader at the first byte, and C requires a
    // repositioning call between writing and reading on the same stream.
    explicit Stream(const std::string& bytes = std::string()) : f_(std::tmpfile()) {
        std::fwrite(bytes.data(), 1, bytes.size(), f_);
        std::rewind(f_);
    }
    // Closing also deletes the temporary file. Copying is disabled because two owners would close
    // the same stream twice.
    ~Stream() { std::fclose(f_); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    std::FILE* get() const { return f_; }

    // Everything written so far.
    std::string bytes() const {
        // The length is taken from the current position, so this gives the full content only while
        // the stream stands at its end, as it does after writing. Reading that many bytes back
        // leaves it there again, and a second call returns the same.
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

// Taking int lets tests list values above 0x7F, which would be narrowing errors in a list of char.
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
    // -2 becomes 0xFFFFFFFE, so a signed value survives when the reader casts it back.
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
    // The two bytes present are not passed on as 0x1234: an incomplete number counts as missing.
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
    // 300 is 0x012C, which gives the last two bytes 1 and 0x2C.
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

TEST(Records, LengthsTheFileCannotHoldAreDamagedRecords) {
    // Each record is followed by a field that a trusted length would swallow.
    const std::string next = bytes({0, 0, 0, 42});
    const std::uint32_t tooLong = kMaxStringRecord + 2;  // a string of kMaxStringRecord + 1 bytes
    // The big-endian length is built by hand, with its top byte fixed at 0.
    std::string overLong = bytes({0, int(tooLong >> 16) & 0xFF, int(tooLong >> 8) & 0xFF, int(tooLong) & 0xFF});
    // All the promised bytes are present, so this record is refused for its size and not because
    // the file ends.
    overLong += std::string(tooLong, 'q');
    struct Case {
        const char* what;
        std::string disk;
        std::uint32_t maxBytes;
    } cases[] = {
        {"length one past the end", bytes({0, 0, 0, 9}) + "abcd", kMaxStringRecord},
        {"bytes cut short", bytes({0, 0, 0, 4, 'A'}), kMaxStringRecord},
        {"length near 4 GiB", bytes({0xFF, 0xFF, 0xFF, 0xF0, 'a', 'b'}) + next, kMaxStringRecord},
        {"over-long string present", overLong + next, kMaxStringRecord},
        {"longer than the caller's bound", bytes({0, 0, 0, 5}) + std::string("abcd", 4) + bytes({0}) + next, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stream in(c.disk);
        // In the last case the bound is 3, while the stored length 5 stands for a string of 4
        // bytes.
        EXPECT_EQ(readString(in.get(), c.maxBytes), "");
        // Once a length is wrong, the start of the next field is unknown. The 42 that follows some
        // of the records must therefore not turn up here.
        EXPECT_EQ(readU32(in.get()), 0u) << "nothing after a damaged record is believed";
        EXPECT_FALSE(readWholly(in.get()));
    }
    Stream noLength(bytes({0, 0, 4}));
    EXPECT_EQ(readString(noLength.get()), "");
}

TEST(Records, StringWithoutTerminatorDropsItsLastStoredByte) {
    // The last of the L bytes is taken as the terminator whatever it holds.
    Stream in(bytes({0, 0, 0, 3, 'x', 'y', 'z'}));
    EXPECT_EQ(readString(in.get()), "xy");
}

TEST(Records, LongestAcceptedStringsRoundTrip) {
    // The bound counts the bytes of the string without its terminator: with a bound of 3 the
    // stored length is 4 and is still accepted.
    for (std::uint32_t bound : {std::uint32_t{3}, std::uint32_t{14}, kMaxStringRecord}) {
        const std::string s(bound, 'k');
        Stream out;
        writeString(out.get(), s);
        writeU32(out.get(), 7);
        Stream in(out.bytes());
        EXPECT_EQ(readString(in.get(), bound), s);
        EXPECT_EQ(readU32(in.get()), 7u);
        EXPECT_TRUE(readWholly(in.get()));
    }
}

TEST(Records, ReadWhollyOnlyWhenTheFieldsTookExactlyTheFile) {
    struct Case {
        std::string disk;
        bool whole;
    } cases[] = {
        {bytes({0, 0, 0, 1}), true},
        {bytes({0, 0, 1}), false},         // the field ran short
        {bytes({0, 0, 0, 1, 0}), false},   // a byte left over
        {std::string(), false},            // nothing at all
    };
    for (const Case& c : cases) {
        Stream in(c.disk);
        // The value does not matter here; the call only moves the stream forward by one field.
        readU32(in.get());
        EXPECT_EQ(readWholly(in.get()), c.whole) << c.disk.size() << " bytes";
    }
}

TEST(Records, RandomFieldsRoundTripInSequence) {
    std::srand(2024);
    Stream out;
    std::vector<std::uint32_t> numbers;
    std::vector<std::string> strings;
    for (int i = 0; i < 50; ++i) {
        // rand may return as few as 15 random bits. The multiplication spreads them over all 32,
        // and unsigned overflow simply wraps.
        numbers.push_back(static_cast<std::uint32_t>(std::rand()) * 2654435761u);
        // Lengths run from 0 to 39 and the bytes take any value, so empty strings and embedded
        // zeros can occur.
        std::string s(static_cast<size_t>(std::rand() % 40), '\0');
        for (char& c : s) c = static_cast<char>(std::rand() & 0xFF);
        strings.push_back(s);
        writeU32(out.get(), numbers.back());
        writeString(out.get(), s);
        writeBool(out.get(), i % 3 == 0);
    }
    // The fields carry no tags, so they must be read in the order in which they were written. One
    // field of the wrong size would shift all that follow it.
    Stream in(out.bytes());
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(readU32(in.get()), numbers[i]);
        EXPECT_EQ(readString(in.get()), strings[i]);
        EXPECT_EQ(readBool(in.get()), i % 3 == 0);
    }
}
