// What the daily tasks ask for, by task type. The tasks themselves are the rows of task.txt:
//
//   c, ct   1 S gain coins, 1 U spend coins, 2 G pick a colour, 2 B set off specials, 4 T win levels, 4 P play levels
//   n, rc   the need and the reward: a number, or "Kx2" for twice the entry cost of the player's furthest level
//   rt      1 coins, 2 colour booster, 3 dig one, 4 tickets, 5 shuffle, 6 dig row
//   star    1 to 3, or V for a VIP task. A day takes five of one star, two of two and one of three
//   t       the time limit in hours

export default (out) => {
    out.textTable('taskdes', 'des', {
        1: { en: 'Earn %d coins', scn: '赚取%d金币' },
        2: { en: 'Spend %d coins', scn: '花费%d金币' },
        3: { en: 'Collect %d', scn: '收集%d个' },
        4: { en: 'Fire %d specials', scn: '引爆%d个特效' },
        5: { en: 'Win %d levels', scn: '通过%d个关卡' },
        6: { en: 'Play %d levels', scn: '玩%d个关卡' },
    });
    out.texts({
        ad_alter_title: { en: 'No video is ready. Please try again later.', scn: '暂时没有视频，请稍后再试。' },
        ad_alter_yes: { en: 'OK', scn: '好的' },
    });
};
