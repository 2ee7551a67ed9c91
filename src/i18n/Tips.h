// The fixed tips the game shows on its own (not from a panel's template): each a row of the
// translation table, whose Chinese column holds the text the game always showed, so the
// Chinese game reads as before and every other language gets its own words.
#pragma once
#include <array>
#include <string>

namespace Tovrel::tips {

struct Tip {
    const char* key;      // the translation table's row
    const char* chinese;  // its CN column, and what shows when the table cannot be read
};

inline constexpr Tip kSignedToday{"TipSignedToday", "今日已签到，请明天再来！"};
inline constexpr Tip kVideoNotReady{"TipVideoNotReady", "视频未加载完成！"};
inline constexpr Tip kNoCoins{"TipNoCoins", "资源不足"};
inline constexpr Tip kNoMoreHints{"TipNoMoreHints", "已经没有提示了"};
inline constexpr Tip kLevelUnavailable{"TipLevelUnavailable", "关卡加载失败"};
inline constexpr std::array kAll{kSignedToday, kVideoNotReady, kNoCoins, kNoMoreHints, kLevelUnavailable};

// The tip in the player's language; without a table or its row, the Chinese text (logged).
std::string Text(const Tip& tip);

}  // namespace Tovrel::tips
