// What the player is told when the disk lets the game down.
export default (out) => {
    out.texts({
        save_alert_ok: { en: 'OK', scn: '好的' },
        save_damaged_title: { en: 'Damaged Save', scn: '存档损坏' },
        save_damaged: {
            en: 'Your saved game could not be read.\nA copy is kept in the data folder.',
            scn: '无法读取你的存档。\n数据文件夹里保留了一份副本。',
        },
        save_failed_title: { en: "Can't Save", scn: '无法保存' },
        save_failed_full: {
            en: 'The disk is full.\nFree some space before you quit,\nor new progress is lost.',
            scn: '磁盘已满。\n请在退出前腾出空间，\n否则新的进度会丢失。',
        },
        save_failed_read_only: {
            en: 'The saved game is read-only.\nAllow writing before you quit,\nor new progress is lost.',
            scn: '存档为只读。\n请在退出前允许写入，\n否则新的进度会丢失。',
        },
        save_failed: {
            en: 'The disk refuses to save the game.\nCheck it before you quit,\nor new progress is lost.',
            scn: '磁盘拒绝保存游戏。\n请在退出前检查磁盘，\n否则新的进度会丢失。',
        },
    });
};
