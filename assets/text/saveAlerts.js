// What the player is told when the disk lets the game down.
export default (out) => {
    out.texts({
        save_alert_ok: { en: 'OK', scn: '好的' },
        save_damaged_title: { en: 'Damaged Save', scn: '存档损坏' },
        save_damaged: {
            en: 'Your saved game could not be read.\nA copy is kept in the data folder.',
            scn: '无法读取你的存档。\n数据文件夹里保留了一份副本。',
        },
        save_damaged_kept: {
            en: 'Your saved game was damaged, but all of it\nwas read and saved again. The damaged\ncopy is kept in the data folder.',
            scn: '你的存档已损坏，但全部内容都已读出，\n并已重新保存。\n损坏的副本保留在数据文件夹里。',
        },
        save_damaged_part: {
            en: 'Your saved game was damaged. What could\nbe read of it is kept, though some progress\nmay be missing. A copy is kept in the data folder.',
            scn: '你的存档已损坏。\n能读出的部分已保留，\n但可能缺少部分进度。\n数据文件夹里保留了一份副本。',
        },
        save_damaged_earlier: {
            en: 'The latest part of your saved game could\nnot be read, so an earlier save is loaded.\nA copy is kept in the data folder.',
            scn: '你最近的存档无法读取，\n已载入较早的存档。\n数据文件夹里保留了一份副本。',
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
