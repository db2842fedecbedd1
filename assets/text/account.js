// While the player logs in or out.
export default (out) =>
    out.texts({
        sigin_prompt: { en: 'One moment', scn: '请稍候' },
        login_in_false: { en: 'You are not logged in.\nPlease try again later.', scn: '登录没有成功，\n请稍后再试。' },
        login_in_false_yes: { en: 'OK', scn: '好的' },
    });
