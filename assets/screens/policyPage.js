// The page that the privacy and terms links open on the desktop while no address is set for them: what the game keeps
// and what it sends, in the player's language.
import * as kit from '#kit';

const { TONES } = kit;

const PAGES = {
    en: {
        title: 'Privacy and Terms',
        sections: [
            ['What the game keeps', [
                'Everything the game remembers stays on this computer, in its data folder: <code>~/.local/share/tressival</code>, or <code>$XDG_DATA_HOME/tressival</code> when that is set, or the folder given with <code>--data</code>.',
                'There it keeps one file, <code>store.sqlite</code>, with <code>store.lock</code> beside it while the game runs. It holds your progress and coins, your boosters, tasks and pets, your settings and language, and the copy of the practice account.',
                'A file that can no longer be read is set aside in the same folder under another name, and never deleted. Remove the folder to start afresh.',
            ]],
            ['What the game sends', [
                'Only a request for the time of day, so that setting the clock forward does not ripen the crops. It goes to the time sites in the settings, by default <code>https://www.wikipedia.org/</code> and <code>https://www.debian.org/</code>, when the game starts and when it comes back to the screen. The game reads the time from the answer and nothing else.',
                'The request carries nothing of yours: no progress, no name, no number of this computer. Like every request on the internet, it shows the site the address of your connection.',
                'Nothing else leaves your computer. There are no real ads, no analytics and no accounts.',
            ]],
            ['Terms', [
                'The game is free to play. Its store, VIP club, account and videos are practice versions: no money is charged, no ad is shown and no account leaves this computer.',
                'The links of the settings open your browser or mail program only when you tap them, and only at the addresses that you set.',
            ]],
        ],
    },
    scn: {
        title: '隐私与条款',
        sections: [
            ['游戏保存什么', [
                '游戏记住的一切都留在这台电脑上，保存在它的数据文件夹里：<code>~/.local/share/tressival</code>；设置了 <code>$XDG_DATA_HOME</code> 时为 <code>$XDG_DATA_HOME/tressival</code>；或者用 <code>--data</code> 指定的文件夹。',
                '文件夹里只有一个文件 <code>store.sqlite</code>，游戏运行时旁边还有 <code>store.lock</code>。它保存你的进度和金币、道具、任务和宠物、设置和语言，以及练习账号的副本。',
                '无法读取的文件会改名留在同一个文件夹里，绝不删除。删除这个文件夹即可从头开始。',
            ]],
            ['游戏发送什么', [
                '只发送一个查询当前时间的请求，这样把时钟调快也不会让作物提前成熟。请求发往设置里的时间网站，默认为 <code>https://www.wikipedia.org/</code> 和 <code>https://www.debian.org/</code>，在游戏启动和回到屏幕时发送。游戏只从回答中读取时间。',
                '请求不带任何你的信息：没有进度、没有名字、没有这台电脑的编号。和网上的每个请求一样，网站能看到你的网络地址。',
                '除此之外，没有任何东西离开你的电脑。没有真的广告、没有统计、也没有账号。',
            ]],
            ['条款', [
                '游戏免费。商店、VIP俱乐部、账号和视频都是练习版本：不收取任何费用，不显示广告，账号也不会离开这台电脑。',
                '设置里的链接只在你点击时才打开浏览器或邮件程序，而且只打开你设置的地址。',
            ]],
        ],
    },
};

const style = `
body { margin: 0; background: ${TONES.wood.base}; font-family: sans-serif; color: #4a2a0c; }
main { max-width: 44em; margin: 2em auto; padding: 1.5em 2em; background: #fff8e6; border: 0.4em solid ${TONES.wood.line}; border-radius: 1.2em; }
h1 { color: #fff; background: ${TONES.orange.base}; margin: -1.5em -2em 1em; padding: 0.6em 1em; border-radius: 0.8em 0.8em 0 0; text-align: center; }
h2 { color: #a0521c; }
p { line-height: 1.5; }
code { background: #f1e3c0; padding: 0 0.2em; border-radius: 0.2em; }
`;

function page(language, { title, sections }) {
    const body = sections
        .map(([heading, paragraphs]) => `<h2>${heading}</h2>\n${paragraphs.map((text) => `<p>${text}</p>`).join('\n')}`)
        .join('\n');
    return `<!DOCTYPE html>
<html lang="${language === 'scn' ? 'zh' : language}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Tressival: ${title}</title>
<style>${style}</style>
</head>
<body>
<main>
<h1>${title}</h1>
${body}
</main>
</body>
</html>
`;
}

export default (out) => {
    for (const [language, content] of Object.entries(PAGES)) out.file(`policy_${language}.html`, page(language, content));
    out.texts({ practice_policy_page: { en: 'policy_en.html', scn: 'policy_scn.html' } });
};
