/*
 * Holds the fixed table of characters and hands out views of it. The dragon, the heroes and the
 * enemies lie one after another in a single array, and the group functions cut it by position,
 * while the lookup searches it by id. Nothing is copied or built at run time: callers get spans
 * and references into constant data that stays valid for the whole program.
 */
#include "cast/cast.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tulvex::cast {
namespace {

using enum Gender;
using enum Element;
using enum Line;
using enum MainStat;
using enum Damage;

// The number of hero rows, from 10001 to 10032. It must change together with the table: if a hero
// is added without raising it, the last hero falls out of heroes() and turns up as the first of
// enemies().
constexpr size_t kHeroCount = 32;

// Each row follows the field order of Member, and the enum names stand bare thanks to the using
// declarations above. Keep the dragon first, then the heroes, then the enemies, by rising id. The
// id ranges in Member must agree with the position: a hero lies between 10001 and 19999, an enemy
// starts at 20000, and from 20500 on a character counts as big. Ids may have gaps, as at 20007.
// The folder is written out because its number need not follow the id: 10014 and 10015 both have
// folders that begin with 15.
constexpr Member kCast[] = {
    {13, "ヴォルガノス", "災厄の古竜", Male, Fire, Back, Strength, Magical, 260, "113_dragon"},
    {10001, "グレイ", "冷徹な剣士", Male, Dark, Front, Strength, Physical, 60, "01_ColdSwordsman"},
    {10002, "ジン", "旋風の賞金稼ぎ", Male, Wind, Middle, Agility, Magical, 140, "02_BountyHunter"},
    {10003, "ライカ", "雷鳴の退魔師", Female, Light, Back, Intellect, Magical, 200, "03_Exorcist"},
    {10004, "ステラ", "星降りの魔導士", Female, Light, Back, Intellect, Magical, 190, "04_StarfallWizard"},
    {10005, "ガンドウ", "不屈の僧侶", Male, Earth, Middle, Intellect, Magical, 140, "05_DauntlessPriests"},
    {10006, "バルド", "鋼鉄の拳闘士", Male, Earth, Front, Strength, Physical, 50, "06_Pugilism"},
    {10007, "シルフィ", "疾風の怪盗", Female, Wind, Middle, Agility, Magical, 130, "07_GaleThief"},
    {10008, "イグニス", "煉獄の聖騎士", Male, Fire, Front, Strength, Physical, 60, "08_PurgatoryHolyKnight"},
    {10009, "ミスティ", "霧の召喚士", Female, Water, Back, Intellect, Magical, 190, "09_Evoker"},
    {10010, "アリア", "破壊の歌姫", Female, Wind, Back, Intellect, Magical, 180, "10_DestructionDiva"},
    {10011, "コルト", "陽気な宝探し", Male, Light, Middle, Agility, Magical, 130, "11_BrightTreasurehunter"},
    {10012, "リーフ", "緑の庭師", Female, Earth, Middle, Intellect, Magical, 150, "12_GreenThumb"},
    {10013, "レイン", "朗らかな雨男", Male, Water, Back, Intellect, Magical, 190, "13_CheerfulRainyman"},
    {10014, "フリーダ", "氷結の聖騎士", Female, Water, Front, Strength, Physical, 60, "15_FrozenHolyknight_r"},
    {10015, "ピコ", "無邪気な虫使い", Female, Earth, Middle, Agility, Magical, 140, "15_InnocenceInsector"},
    {10016, "シェイド", "生き写しの影", Male, Dark, Front, Intellect, Magical, 70, "16_LifelikeDouble"},
    {10017, "サラ", "烈火の踊り子", Female, Fire, Middle, Intellect, Magical, 150, "17_Flamedancer_r"},
    {10018, "ロゼル", "麗しの傭兵", Male, Light, Front, Agility, Physical, 65, "18_Hiredsoldier"},
    {10019, "カスミ", "幻影の暗殺者", Female, Dark, Front, Agility, Physical, 55, "19_PhantomAssassin"},
    {10020, "ルウ", "奔放な獣使い", Female, Water, Front, Strength, Physical, 75, "20_BeastTamar"},
    {10021, "ノクス", "破滅の司祭", Male, Dark, Back, Intellect, Magical, 190, "21_RuinOfPriest"},
    {10022, "エマ", "天然の癒し手", Female, Light, Back, Intellect, Magical, 200, "22_Healer"},
    {10023, "フレア", "紅炎の射手", Female, Fire, Back, Agility, Physical, 210, "23_ProminenceArcher"},
    {10024, "マリオネ", "宵闇の人形師", Female, Dark, Middle, Agility, Physical, 100, "24_PuppetMaster"},
    {10025, "ナナ", "巧みな罠師", Female, Earth, Middle, Agility, Magical, 130, "25_ElaborateTrapNurses"},
    {10026, "カイエン", "炎を授ける魔術師", Male, Fire, Back, Intellect, Magical, 190, "26_FlameGrantMagician"},
    {10027, "ルナ", "月夜の占い師", Female, Dark, Back, Intellect, Magical, 200, "27_FortuneTeller"},
    {10028, "ハヤテ", "刹那の走者", Male, Wind, Front, Agility, Physical, 50, "28_MomentCourser"},
    {10029, "ブラン", "灼熱の料理人", Male, Fire, Front, Strength, Physical, 55, "29_Cook_r"},
    {10030, "メイ", "清流の掃除屋", Female, Water, Middle, Intellect, Magical, 140, "30_CleaningSweeper"},
    {10031, "主人公", "竜に選ばれし者", Male, Water, Front, Strength, Physical, 60, "00_MainHero"},
    {10032, "オドラム", "導きの老賢者", Male, Fire, Back, Intellect, Magical, 180, "99_Odrum"},
    {20001, "ごろつき", "路地裏の", Male, Earth, Front, Strength, Physical, 55, "100_hoodlum"},
    {20002, "ゴブリン", "森の小鬼", Male, Wind, Front, Agility, Physical, 50, "102_goblin"},
    {20003, "ドクガ", "鱗粉の羽虫", Female, Wind, Middle, Intellect, Magical, 140, "103_Moth"},
    {20004, "スケルトン", "さまよう骨", Male, Dark, Front, Strength, Physical, 60, "101_Skeleton"},
    {20005, "ロックゴーレム", "動く岩", Male, Earth, Front, Strength, Physical, 60, "105_Rock"},
    {20006, "アーチャー", "野盗の射手", Male, Wind, Back, Agility, Physical, 190, "106_Archer"},
    {20008, "大砲戦車", "鉄の車輪", Male, Fire, Back, Strength, Physical, 200, "108_Tank"},
    {20009, "ウィザード", "青炎の術士", Male, Dark, Back, Intellect, Magical, 180, "109_wizard"},
    {20010, "クレリック", "邪教の信徒", Female, Light, Back, Intellect, Magical, 170, "110_Cleric"},
    {20011, "ワーウルフ", "月下の爪", Male, Dark, Front, Agility, Physical, 55, "111_Werewolf"},
    {20012, "ハンター", "矢の雨の狩人", Female, Earth, Back, Agility, Physical, 180, "112_Hunter"},
    {20016, "リザードマン", "沼の戦士", Male, Water, Front, Agility, Physical, 65, "116_Lizardman"},
    {20017, "スライム", "ぷるぷるの", Male, Water, Front, Strength, Physical, 45, "117_Slime"},
    {20020, "ダークナイト", "堕ちた騎士", Male, Dark, Front, Strength, Physical, 65, "120_DarkKnight"},
    {20021, "ボーンアーチャー", "骨の射手", Male, Dark, Back, Agility, Physical, 190, "121_BoneArcher"},
    {20022, "オーク", "荒野の暴れ者", Male, Earth, Front, Strength, Physical, 60, "122_Orc"},
    {20023, "ヒトリガ", "火の粉の羽虫", Female, Fire, Middle, Intellect, Magical, 140, "123_EmberMoth"},
    {20024, "スナイパー", "氷原の射手", Male, Water, Back, Agility, Physical, 200, "124_Sniper"},
    {20025, "マスターアーチャー", "閃光の射手", Female, Light, Back, Agility, Physical, 210, "125_MasterArcher"},
    {20026, "ハイオーク", "赤肌の猛者", Male, Fire, Front, Strength, Physical, 60, "126_HighOrc"},
    {20027, "オークロード", "群れの王", Male, Dark, Front, Strength, Physical, 65, "127_OrcLord"},
    {20028, "フレイムボーン", "燃える骨の射手", Male, Fire, Back, Agility, Physical, 190, "128_FlameBone"},
    {20029, "フロストボーン", "凍てつく骨の射手", Male, Water, Back, Agility, Physical, 200, "129_FrostBone"},
    {20030, "レッドキャップ", "血染めの小鬼", Male, Fire, Front, Agility, Physical, 50, "130_Redcap"},
    {20034, "アイスゴーレム", "動く氷塊", Male, Water, Front, Strength, Physical, 60, "134_IceGolem"},
    {20035, "ゴースト", "墓場の灯", Female, Light, Middle, Intellect, Magical, 140, "135_Ghost"},
    {20036, "黄金戦車", "王家の遺物", Male, Light, Back, Strength, Physical, 210, "136_GoldTank"},
    {20500, "ヴァンパイアロード", "夜を統べる者", Male, Dark, Front, Intellect, Physical, 100, "500_VampireLord"},
    {20501, "鋼の巨神兵", "古の門番", Male, Light, Front, Strength, Physical, 100, "501_Colossus"},
};

}  // namespace

// The array converts to a span of its full length, so a new row is included without further
// change.
std::span<const Member> everyone() { return kCast; }
// Skips the dragon at index 0 and takes indices 1 to 32, which are the ids 10001 to 10032.
std::span<const Member> heroes() { return everyone().subspan(1, kHeroCount); }
// Starts at index 33, the row of 20001, and runs to the end of the table. An enemy added at the
// end therefore needs no count to be changed.
std::span<const Member> enemies() { return everyone().subspan(1 + kHeroCount); }

// Searches from the front by id and does not rely on the order of the rows. The id 10007 is found
// at index 7, while 20007 has no row and throws. If an id stood in the table twice, the first row
// would win and the second could not be reached from here.
const Member& member(int id) {
  const auto* found = std::ranges::find(kCast, id, &Member::id);
  // The end pointer must not be dereferenced, so an unknown id has to leave the function here. The
  // message carries the id, which tells the caller which reference to the cast is wrong.
  if (found == std::end(kCast)) throw std::out_of_range("no character " + std::to_string(id));
  // Refers to the row itself, so callers may keep the reference or its address.
  return *found;
}

}  // namespace tulvex::cast
