// The daily tasks. The game lines the three panels up by their corners; a 16:9 screen shows their middle 930 units.
import * as kit from '#kit';
import { button, cream, emblem, image, label, panel, progressBar, ribbon, screen, tray, well, wood } from '#layout';

const PANEL = [573, 1016];

const frame = (number, tone, children) =>
    panel(`Panel_Task${number}`, { size: PANEL, anchor: [0, 0], position: [100 + (number - 1) * 640, 260] }, [
        wood('Image_Bg', { size: [590, 850], at: [0, -34] }, cream('Image_Inside', { size: [506, 730], at: [0, 8] })),
        children,
        ribbon(`task_title${number}`, { labelName: 'Label_TaskName', tone, width: 640, fontSize: 60, at: [0, 380] }),
    ]);

// The game sets the target and the amount small, so their panels are scaled up.
const description = () =>
    panel('Panel_Description', { size: [280, 120], scale: 1.7, at: [0, 196] }, [
        label('Label_TaskContent', '', { fontSize: 31, width: 276, at: [0, 34] }),
    ]);

const reward = () =>
    panel('Panel_Reward', { size: [460, 210], at: [0, -26] }, [
        well('Image_Well', { size: [460, 210] }),
        image('Image_RewardBg', 'medallion.png', { size: 170, at: [-126, 0] }),
        label('Label_RewardTitle', 'task_reward', { on: 'wood', fontSize: 46, width: 230, at: [92, 42] }),
        panel('Panel_RewardText', { size: [130, 10], scale: 1.9, at: [96, -32] }, [
            label('Label_Reward', '', { on: 'wood', align: 'left', width: 124 }),
            label('Label_RewardName', '', { on: 'wood', align: 'left', at: [0, 20] }),
        ]),
    ]);

const task = () => [
    description(),
    reward(),
    panel('Panel_Progress', { size: [460, 200], at: [0, -252] }, [
        progressBar('ProgressBar', { width: 460, percent: 0, at: [0, 52] }, [
            label('Label_Progress', '', { on: 'wood', fontSize: 42, width: 400, at: [0, 2] }),
        ]),
        well('Image_Clock', { size: [340, 80], at: [0, -46] }),
    ]),
    label('Label_TaskTime', '', { on: 'wood', fontSize: 48, width: 300, at: [0, -296] }),
    button('Button_Clum', 'claim', { size: [400, 150], at: [0, -256] }),
    button('Button_TimeOut', 'time_out', { tone: 'red', size: [400, 150], at: [0, -256], visible: false }),
];

const layout = () =>
    screen(
        panel('Panel_TaskPanel', { size: [2048, 1536], anchor: [0, 0], position: [0, 0] }, [
            frame(1, 'orange', task()),
            frame(2, 'purple', [task(), emblem('Image_Crown', 'crown', { size: 130, rotation: -20, at: [-236, 420], z: 1 })]),
            frame(3, 'blue', [tray('Image_AdTray', { size: [480, 660], at: [0, -40] }), panel('Panel_Ads', { size: [460, 640], at: [0, -40] })]),
        ]),
    );

export default (out) => {
    out.frame('UI3', 'gold_a4.png', kit.layoutSprite(kit.coinPile, 110));
    out.layout('UITask.csb', layout());
    out.texts({
        task_title1: { en: 'Daily Task', scn: '每日任务' },
        task_title2: { en: 'VIP Task', scn: 'VIP任务' },
        task_title3: { en: 'Sponsored', scn: '广告' },
        task_reward: { en: 'Reward', scn: '奖励' },
        time_out: { en: "Time's up", scn: '已超时' },
        task_all_over: { en: 'All done for today!', scn: '今日任务已完成！' },
    });
};
