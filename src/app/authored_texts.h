#pragma once
// Authored content of the desktop front end: the labels of its own screens (title, page tabs,
// settings controls, the first-start panel, the ad menus, the account panel, the ad video). The
// game's own messages come from the managers; these are the fixed captions around them, written
// for this front end in the game's voice and gathered here so that they are reviewed in one
// place.
#include <array>
#include <string_view>

namespace tq::app::texts {

inline constexpr std::string_view kGameTitle = "《神典远征》";
inline constexpr std::string_view kWindowTitle = "神典远征";
inline constexpr std::string_view kContinue = "继续游戏";
inline constexpr std::string_view kNewGame = "新游戏";

// The first-start panel (shown on a start without any save).
inline constexpr std::string_view kAllowMenuTitle = "欢迎";
inline constexpr std::string_view kAllowMenuText =
    "这是一款放置类角色扮演游戏。\n"
    "游戏进度每5秒自动保存在本机，\n"
    "存档位置可在设置中查看。";
inline constexpr std::string_view kAllowMenuOk = "知道了";

// The six main pages, in MainMenu order.
inline constexpr std::array<std::string_view, 6> kPageTabs = {"角色", "技能", "战术",
                                                              "神器", "召唤", "野望"};
// What an empty page says until its lists exist.
inline constexpr std::string_view kEmptyPage = "（本页内容尚未开放）";

// The battle area's caption once the ladder has ended for this run.
inline constexpr std::string_view kClearedCaption = "本轮的敌人已全部打倒";

// A second window on a data directory that a game already uses, or one that cannot be locked.
inline constexpr std::string_view kDirectoryBusyTitle = "游戏已在运行";
inline constexpr std::string_view kDirectoryBusyText =
    "另一个游戏正在使用这个存档目录，\n同时运行会互相覆盖存档，请先关闭另一个游戏：";
inline constexpr std::string_view kDirectoryFailedTitle = "无法使用存档目录";
inline constexpr std::string_view kDirectoryFailedText =
    "游戏无法锁定存档目录，也就无法保存进度。\n请检查目录的权限后重新启动游戏：";
inline constexpr std::string_view kQuitGame = "退出游戏";

// The hero page: its two list views and the formation editor's tab, the list's switch and the
// empty bench.
inline constexpr std::string_view kPartyView = "出战角色";
inline constexpr std::string_view kBenchView = "后备角色";
inline constexpr std::string_view kFormationTab = "队伍编辑";
inline constexpr std::string_view kEmptyBench = "（没有后备角色）";
inline constexpr std::string_view kAutoSwitch = "自动";
inline constexpr std::string_view kLevelUp = "升级";

// The skill page: the five tabs and tab 1's header.
inline constexpr std::array<std::string_view, 5> kSkillTabs = {"主要", "采集", "生产", "物理", "魔法"};
inline constexpr std::string_view kTimeSandButton = "时之沙重置";
inline constexpr std::string_view kNothingOffered = "（暂无可习得的技能）";
// The formation editor, its hero picker and the saved-team menu.
inline constexpr std::array<std::string_view, 3> kFormationKinds = {"阵型一", "阵型二", "阵型三"};
inline constexpr std::string_view kSlotEmpty = "空";
inline constexpr std::string_view kSlotNotSet = "未设置";
inline constexpr std::string_view kFormationApply = "应用编队";
inline constexpr std::string_view kTeamSave = "保存编队";
inline constexpr std::string_view kTeamLoad = "读取编队";
inline constexpr std::string_view kTeamAutoOff = "不使用";
inline constexpr std::string_view kPickerTitle = "选择角色";
inline constexpr std::string_view kPickerClear = "清空此位置";
inline constexpr std::string_view kDamageRecordButton = "统计";
// The box screen, the summary of an automatic opening and the treasure tab of the tactics page.
inline constexpr std::array<std::string_view, 3> kBoxTitles = {"宝箱", "宝箱", "稀有宝箱"};
inline constexpr std::string_view kBoxHint = "三选一，点击图片可以查看宝物的说明";
inline constexpr std::string_view kTakePrize = "获得";
inline constexpr std::string_view kOpenNext = "获得后打开下一个";
inline constexpr std::string_view kOpenAll = "全部打开";
inline constexpr std::string_view kLeaveBox = "稍后再开";
inline constexpr std::string_view kAutoOpenTitle = "全部打开的结果";
inline constexpr std::string_view kTreasureTab = "宝物";
inline constexpr std::string_view kSummonCard = "召唤兽卡片";
inline constexpr std::string_view kNoTreasure = "本周目还没有获得宝物";

// The artifact page: its tabs (entry 0 unused) and the special sub-lists, the header's stock
// button, the kind drop-down, the stock list's exchange; the job panel's hero-skill button and
// the hero-skill panel.
inline constexpr std::array<std::string_view, 9> kArtifactTabs = {"", "哲学", "神话", "战纪", "诗学",
                                                                  "特殊神器", "法典", "禁书", "传承"};
inline constexpr std::array<std::string_view, 4> kSpecialSubLists = {"", "星武", "黄道", "托勒密"};
inline constexpr std::string_view kStockButton = "库存";
inline constexpr std::string_view kKindDropDown = "种类：";
inline constexpr std::string_view kStockTitle = "库存一览";
inline constexpr std::string_view kExchangeTo = "兑换为";
inline constexpr std::string_view kNoArtifacts = "（暂无可以强化的神器）";
inline constexpr std::string_view kHeroSkillButton = "职业强化";
inline constexpr std::string_view kHeroSkillTitle = "职业强化 · ";
// The summon page: its three menus, the list's page-turn buttons and the captions around the
// lists.
inline constexpr std::array<std::string_view, 3> kSummonMenus = {"召唤兽", "召唤技能", "青魔法"};
inline constexpr std::array<std::string_view, 3> kSummonPages = {"全部", "第一页", "第二页"};
inline constexpr std::string_view kSummonHeld = "持有：";
inline constexpr std::string_view kNoSummon = "（还没有可以召唤的召唤兽。到达第60关，或提升野望「交涉」、获得召唤兽卡片后出现）";
inline constexpr std::string_view kNoSummonActive = "（还没有拥有带主动技能的召唤兽）";
inline constexpr std::string_view kSummonActivesHint = "点击图标消耗以太发动召唤兽技能";
inline constexpr std::string_view kSummonTotalLevel = "召唤兽总等级：";
// The sixth active skill's icon: the cooldown reset (its help calls it 连锁阵麒麟).
inline constexpr std::string_view kCooldownResetIcon = "连锁阵";

inline constexpr std::string_view kSettingsButton = "设置";
inline constexpr std::string_view kClose = "关闭";

// The settings panel.
inline constexpr std::string_view kSettingsTitle = "设置";
inline constexpr std::string_view kSet1Label = "屏幕常亮";
inline constexpr std::string_view kSet2Label = "数字显示";
inline constexpr std::array<std::string_view, 3> kSet2Entries = {"中文单位（万、亿）",
                                                                 "英文单位（M、B、T）",
                                                                 "科学计数（1.235e7）"};
inline constexpr std::string_view kSet3Label = "敌人攻击动画";
inline constexpr std::string_view kTeachListLabel = "教程";
inline constexpr std::string_view kQuit = "退出游戏";
inline constexpr std::string_view kSaveTextButton = "存档导出 / 导入";
inline constexpr std::string_view kCreditsButton = "制作与素材";

// The credits panel over the settings: the art sets' part comes from the asset step's list.
inline constexpr std::string_view kCreditsTitle = "制作与素材";
inline constexpr std::string_view kCreditsNoArt =
    "这个版本没有打包图片素材：英雄、首领和图标显示为生成的占位图。";
inline constexpr std::string_view kCreditsFont =
    "【字体】Noto Sans CJK SC（思源黑体）\nGoogle 与 Adobe\n许可: SIL Open Font License 1.1 "
    "(https://openfontlicense.org)\n网页版使用按游戏文字裁切的子集，另有 DejaVu Sans 补缺字符（Bitstream Vera 许可）。";

// The save-text panel over the settings.
inline constexpr std::string_view kSaveTextTitle = "存档导出 / 导入";
inline constexpr std::string_view kSaveTextHelp =
    "导出：把当前存档的文本复制到剪贴板，可粘贴到记事本等软件保存，或带到另一台设备。\n"
    "导入：把存档文本粘贴到下面的输入框（Ctrl+V 或“粘贴”按钮），再按“导入存档”。"
    "导入会替换当前的游戏，之后回到标题画面，点“继续游戏”即可。";
inline constexpr std::string_view kExport = "导出到剪贴板";
inline constexpr std::string_view kImportBoxLabel = "导入框";
inline constexpr std::string_view kPaste = "粘贴";
inline constexpr std::string_view kClearBox = "清空";
inline constexpr std::string_view kImportBoxEmpty = "（尚未粘贴存档文本）";
inline constexpr std::string_view kImportBoxLength = "字数：";
inline constexpr std::string_view kImportBoxEnd = "结尾：";
inline constexpr std::string_view kImport = "导入存档";
inline constexpr std::string_view kImportOld = "按旧版格式导入";
inline constexpr std::string_view kOldFilesLabel = "旧版存档文件（SaveData.sav）";
inline constexpr std::string_view kOldFilesHelp = "读取：替换当前的游戏；写入：另存当前的游戏。";
inline constexpr std::string_view kLoadGameOld = "读取旧版存档";
inline constexpr std::string_view kSaveGameOld = "写入旧版存档";

// The tactics page's own tabs (its information panel comes with its lists) and the ad page.
inline constexpr std::string_view kTacticsInfoTab = "信息";
inline constexpr std::string_view kTacticsADTab = "广告";
inline constexpr std::string_view kADPageTimeBuff =
    "观看一段视频广告，1小时内游戏每秒进行2时刻（最多叠加至3小时）";
inline constexpr std::string_view kADPageExp = "观看一段视频广告，立即获得30分钟的离线Exp和领导力";
inline constexpr std::string_view kADPageBuffLeft = "外部资本加成剩余 ";
inline constexpr std::string_view kADPageTicks = " 时刻";

// The ad consent menu.
inline constexpr std::string_view kADAllowTitle = "广告";
inline constexpr std::string_view kADAllowText =
    "外部资本介入和Exp填充需要观看视频广告。\n"
    "是否同意本游戏为你播放视频广告？";
inline constexpr std::string_view kADAllowYes = "同意";
inline constexpr std::string_view kADAllowNo = "不同意";

// The ad menu.
inline constexpr std::string_view kADWatch = "观看广告";
inline constexpr std::string_view kADWaiting = "广告准备中…";
inline constexpr std::string_view kADNoAd = "免广告使用";
inline constexpr std::string_view kADAccount = "账号";

// The account panel.
inline constexpr std::string_view kAccountTitle = "账号";
inline constexpr std::string_view kAccountName = "用户名";
inline constexpr std::string_view kAccountLogIn = "登录";
inline constexpr std::string_view kAccountLogOut = "退出登录";
inline constexpr std::string_view kAccountCopy = "复制设备号";
inline constexpr std::string_view kAccountCopied = "已复制";

// The desktop's ad video.
inline constexpr std::string_view kVideoCaption = "视频广告";
inline constexpr std::string_view kVideoLeft = " 秒后获得奖励";
inline constexpr std::string_view kVideoDone = "即将获得奖励";
inline constexpr std::string_view kVideoClose = "关闭（不获得奖励）";


// The prestige page's tabs, the tactics page's automation settings, the time-sand reset screen,
// the quiz panel and the battle screen's enemy information button.
inline constexpr std::array<std::string_view, 3> kTreeTabs = {"野望", "领导力", "王道"};
inline constexpr std::string_view kTacticsAutoTab = "自动化";
inline constexpr std::string_view kAutoKeepLabel = "自动升级保留Exp";
inline constexpr std::string_view kHeroMaxCostLabel = "角色自动升级价格上限";
inline constexpr std::string_view kSkillMaxCostLabel = "技能自动升级价格上限";
inline constexpr std::string_view kAutoSetHint = "输入后按回车确认；价格上限填-1为不限制，填0为停止自动升级。";
inline constexpr std::string_view kHideMaxSkillLabel = "隐藏无法升级的技能";
inline constexpr std::string_view kTeam150Label = "150级里程碑使用的编队";
inline constexpr std::string_view kTeam350Label = "350级里程碑使用的编队";
inline constexpr std::string_view kRareSelectLabel = "稀有物品种类";
inline constexpr std::string_view kChange = "更改";
inline constexpr std::string_view kReStartTitle = "时之沙重置";
inline constexpr std::string_view kReStartWarning =
    "重置后敌人等级、Exp、角色等级、技能、青魔法、宝物和以太都会清空；野望、领导力、各项强化、神器、召唤兽和神典石会保留。";
inline constexpr std::string_view kStartLvLabel = "起始Boss等级";
inline constexpr std::string_view kDifficultyLabel = "难度";
inline constexpr std::array<std::string_view, 2> kDifficulties = {"Normal", "Hard"};
inline constexpr std::string_view kDoReStart = "确认重置";
inline constexpr std::string_view kReStarting = "重置中…";
inline constexpr std::string_view kQuizTitle = "请回答问题";
inline constexpr std::string_view kBossInfButton = "敌人信息";

}  // namespace tq::app::texts
