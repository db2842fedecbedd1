// What the player is told when a save holds what the game never wrote.
export default (out) => {
    out.texts({
        odd_save_ok: { en: 'OK', scn: '好的' },
        odd_save_title: { en: 'Odd Save', scn: '存档异常' },
        odd_save_partial: {
            en: 'Part of your saved game made no sense,\nso that part starts afresh. The whole save\nis kept in the data folder.',
            scn: '你的存档有一部分无法使用，\n这一部分已重新开始。\n完整的存档保留在数据文件夹里。',
        },
        odd_save_fresh: {
            en: 'Your saved game made no sense, so the\nwhole game starts afresh. The save is\nkept in the data folder.',
            scn: '你的存档无法使用，\n整个游戏已重新开始。\n存档保留在数据文件夹里。',
        },
        odd_save_cloud: {
            en: "The cloud's copy made no sense, so\nthe progress on this device is kept.\nThat copy is kept in the data folder.",
            scn: '云端的存档无法使用，\n已保留这台设备上的进度。\n云端的存档保留在数据文件夹里。',
        },
        odd_save_local: {
            en: "The copy on this device made no sense,\nso the cloud's copy is loaded. The\ndevice's copy is kept in the data folder.",
            scn: '这台设备上的存档无法使用，\n已载入云端的存档。\n原来的存档保留在数据文件夹里。',
        },
    });
};
