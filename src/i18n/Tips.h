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
// What the save store announces (data/DataBase.h's StoreNotice).
inline constexpr Tip kSaveUnreadable{"TipSaveUnreadable", "无法读取已保存的进度，已保留一份副本，游戏将重新开始。"};
inline constexpr Tip kSaveNoSpace{"SaveFailed", "无法保存进度，请清理一些存储空间。"};
inline constexpr Tip kSaveNoAccess{"TipSaveNoAccess", "无法保存进度：游戏没有写入其数据文件夹的权限。"};
inline constexpr Tip kSaveFailed{"TipSaveFailed", "无法保存进度。"};
inline constexpr Tip kAnotherGame{"TipAnotherGame", "Tessera 已在使用这份存档。此窗口中的进度不会被保存。"};
// An endless puzzle tapped before it is made.
inline constexpr Tip kMakingPuzzle{"TipMakingPuzzle", "正在生成谜题…"};
inline constexpr std::array kAll{kSignedToday, kVideoNotReady,  kNoCoins,      kNoMoreHints, kLevelUnavailable,
                                 kSaveUnreadable, kSaveNoSpace, kSaveNoAccess, kSaveFailed,  kAnotherGame,
                                 kMakingPuzzle};

// The tip in the player's language; without a table or its row, the Chinese text (logged).
std::string Text(const Tip& tip);
// Any row of the table by its key; fallback without a table or that row.
inline std::string Text(const char* key, const char* fallback) { return Text(Tip{key, fallback}); }

}  // namespace Tovrel::tips
