/*
 * Checks the lookup from error code to message text and the last error kept for each thread. The
 * texts are stored as GBK, so the tests convert them to UTF-8 with iconv before comparing them
 * with literals. One test walks the table itself and looks each row up again, which ties the table
 * to the lookup; others try codes outside it and compare the named constants with their numbers.
 * The last-error test needs a second thread to show that neither thread sees the other's value.
 */
#include "runtime/errors.h"
#include "runtime/tls.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <iconv.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <thread>

namespace {

// GBK to UTF-8 through the C library; false when the bytes are not valid GBK.
bool GbkToUtf8(const char *gbk, std::string *utf8)
{
    iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string in(gbk);
    // A GBK character takes one or two bytes and at most three in UTF-8, so three times the input
    // is enough room and iconv does not stop for lack of it.
    std::string out(in.size() * 3 + 4, '\0');
    char *src = in.data();
    char *dst = out.data();
    size_t srcLeft = in.size(), dstLeft = out.size();
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1) || srcLeft != 0)
        return false;
    // iconv lowers dstLeft by what it wrote, so the difference is the length of the text.
    out.resize(out.size() - dstLeft);
    *utf8 = out;
    return true;
}

// Texts typed from the code list, in UTF-8.
TEST(ErrMsg, KnownCodesGiveTheirTexts)
{
    struct Case {
        int code;
        const char *utf8;
    };
    const Case cases[] = {
        {0, "no error"},
        {-537, "设备忙"},
        {-4096, "operation time out"},
        {-4095, "network fail"},
        {-4094, "no SN"},
        {-4093, "mc com send queue is full"},
        {-4092, "not support"},
        {-517, "节点的BrdsDbgFlag参数没被启用"},
        {-524, "<M>内部致命错误：获取模块指针失败"},
        {-550, "写FLASH失败"},
        {-548, "错误的IP地址"},
        {-545, "错误的PRD节点号"},
        {-521, "<M>Seek文件失败"},
        {-560, "错误的硬件节点号"},
        {-556, "其他参数错"},
        {-3584, "所指定的参考时钟源没有有效的时钟"},
        {-32000, "内部通信消息类型错"},
        {-32256, "相关设备处于未工作"},
        {-32768, "未知的错误原因"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const char *text = OAM_sr_errmsgp(c.code);
        ASSERT_NE(text, nullptr);
        std::string utf8;
        ASSERT_TRUE(GbkToUtf8(text, &utf8));
        EXPECT_EQ(utf8, c.utf8);
    }
}

TEST(ErrMsg, UnknownCodesGiveNull)
{
    // Mostly direct neighbours of listed codes and the ends of the int range, where a lookup that
    // is off by one or narrows the code would find a row.
    for (int code : {-1, -518, 1, -554, -555, -561, -516, -3582, -4091, -4097, -32001, -32767, INT_MIN, INT_MAX})
        EXPECT_EQ(OAM_sr_errmsgp(code), nullptr) << code;
}

TEST(ErrMsg, EveryRowIsFoundAndValidGbk)
{
    std::set<int32_t> codes;
    for (const ERR_MSG_ROW &row : ErrMsgTab) {
        SCOPED_TRACE(row.code);
        EXPECT_GE(row.code, -32768);
        EXPECT_LE(row.code, 0);
        codes.insert(row.code);
        // This compares addresses, not characters: the lookup has to return the row's own text, so
        // a second row with the same code would fail here.
        EXPECT_EQ(OAM_sr_errmsgp(row.code), row.text);
        const size_t len = strnlen(row.text, sizeof row.text);
        EXPECT_GT(len, 0u);
        EXPECT_LT(len, sizeof row.text);
        std::string utf8;
        EXPECT_TRUE(GbkToUtf8(row.text, &utf8));
    }
    EXPECT_EQ(codes.size(), 52u);
}

TEST(ErrMsg, CodeNamesMatchTheirRows)
{
    const int named[] = {OAM_ERR_TIMEOUT, OAM_ERR_LINKLOST, OAM_ERR_NOSN, OAM_ERR_SENDQFULL, OAM_ERR_NOTSUPPORT,
                         OAM_ERR_NODENO, OAM_ERR_BRDNO, OAM_ERR_SPANNO, OAM_ERR_PARAM, OAM_ERR_BRDTYPE,
                         OAM_ERR_BUSY, OAM_ERR_MSGTYPE, OAM_ERR_UNKNOWN};
    const int values[] = {-4096, -4095, -4094, -4093, -4092, -560, -559, -558, -556, -542, -537, -32000, -32768};
    // The two arrays are paired by position; a new code needs an entry at the same place in both.
    for (size_t i = 0; i < std::size(named); ++i) {
        EXPECT_EQ(named[i], values[i]);
        EXPECT_NE(OAM_sr_errmsgp(named[i]), nullptr) << named[i];
    }
}

TEST(LastErr, IsPerThreadAndReadingKeepsIt)
{
    OApi_SetLastErr(-4095);
    EXPECT_EQ(OAM_sr_lasterr(), -4095);
    EXPECT_EQ(OAM_sr_lasterr(), -4095);
    // Both start at 1, so the 0 expected below can only come from the new thread's own last error.
    int other = 1, otherAfterSet = 1;
    std::thread t([&] {
        other = OAM_sr_lasterr();
        OApi_SetLastErr(OAM_ERR_PARAM);
        otherAfterSet = OApi_GetLastErr();
    });
    t.join();
    EXPECT_EQ(other, 0);
    EXPECT_EQ(otherAfterSet, OAM_ERR_PARAM);
    EXPECT_EQ(OAM_sr_lasterr(), -4095);
    // Later tests may run on this same thread, so the value is cleared again.
    OApi_SetLastErr(0);
    EXPECT_EQ(OAM_sr_lasterr(), 0);
}

} // namespace
