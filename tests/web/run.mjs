// The web build played in a real browser (Debian's Chromium, headless, software WebGL 2) at a
// phone's view, 844 x 390 CSS pixels at 2 device pixels each, with touch:
//   node run.mjs SITE_FOLDER [--screenshot FILE]
// The checks run in order on one save: the page reaches play; a drag on the helm drives the car
// while a second finger fires; the market opens and a purchase spends; a reload resumes the save;
// a second browser process on the same profile sees the same save; with the network gone the
// page starts from the service worker's cache; Quit Game leaves the play-again screen. Ends with
// "N passed, N failed".

import fs from "node:fs";
import path from "node:path";
import {GamePage, launch, newProfile, serve, sleep} from "./browser.mjs";

const site = path.resolve(process.argv[2] || "");
if (!fs.existsSync(path.join(site, "index.html"))) {
    console.error(`usage: node run.mjs SITE_FOLDER [--screenshot FILE] (no index.html in ${site})`);
    process.exit(2);
}
const shotAt = process.argv.indexOf("--screenshot");
const screenshot = shotAt > 0 ? process.argv[shotAt + 1] : "";
const kPhone = {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
// The game saves more than 5 game seconds after the last save.
const kAutoSaveSeconds = 7;

const server = await serve(site);
const profile = newProfile();
const url = server.url + "?report&seed=7";
let browser = await launch(profile);
let game = null;
const state = {};
let passed = 0, failed = 0;

async function check(name, body) {
    const started = Date.now();
    try {
        await body();
        ++passed;
        console.log(`ok ${name} (${Date.now() - started} ms)`);
    } catch (e) {
        ++failed;
        console.log(`FAIL ${name}: ${e.message}`);
        if (game) console.log(game.lines.slice(-15).map((l) => "  | " + l).join("\n"));
    }
}
function expect(ok, what) {
    if (!ok) throw new Error(what);
}
const find = (ui, name) => {
    const e = ui.find((u) => u.path.endsWith(name));
    if (!e) throw new Error(`no interface element ${name}`);
    return e;
};
const ammo = (s) => s.ammo.split(",").map(Number);
const amounts = (s) => s.amounts.split(",").map(Number);
const carAt = (s) => s.car.split(",").map(Number);
async function waitFor(test, what, ms = 20000) {
    const deadline = Date.now() + ms;
    for (;;) {
        const r = await game.report();
        if (test(r)) return r;
        if (Date.now() > deadline) throw new Error(`${what}; last: ${r.summary && JSON.stringify(r.summary)}`);
        await sleep(250);
    }
}

await check("page_reaches_play", async () => {
    game = await GamePage.open(browser, url, kPhone);
    const ms = await game.playing();
    const {summary} = await game.report();
    expect(summary.scene === "scnArea" && summary.district === "1", `not in district 1: ${summary.scene}`);
    expect(game.errors.length === 0, `page errors: ${game.errors.join("; ")}`);
    console.log(`  first frame of play ${ms} ms after the page was asked for`);
    // A phone's canvas keeps 1.5 pixels to each CSS pixel, however many the screen has.
    const canvas = await game.page.evaluate(() => [document.getElementById("canvas").width,
                                                   document.getElementById("canvas").height]);
    expect(canvas[0] === Math.round(kPhone.width * 1.5) && canvas[1] === Math.round(kPhone.height * 1.5),
           `canvas ${canvas}`);
    // A district's first opening shows its goal card over the paused game: a tap goes on.
    const card = (await waitFor((r) => r.ui.some((u) => u.path === "cvsUi/pnlGoalCard/btnClose"),
                                "no goal card at the first opening", 5000)).ui;
    await game.tap(find(card, "cvsUi/pnlGoalCard/btnClose"));
    await waitFor((r) => r.summary.paused === "0", "the goal card stayed", 5000);
});

await check("helm_drag_drives_while_a_second_finger_fires", async () => {
    const before = await game.report();
    const helm = game.centre(find(before.ui, "cvsUi/pnlHelm"));
    const fire = find(before.ui, "btnFire_301");
    const start = carAt(before.summary);
    const missiles = ammo(before.summary)[1];
    await game.press(1, helm);
    for (let i = 1; i <= 8; ++i) {
        await game.move(1, {x: helm.x, y: helm.y - 5 * i});
        await sleep(30);
    }
    // However slowly the frames come, the car gets under way with the helm held forward.
    const moving = await waitFor((r) => {
        const at = carAt(r.summary);
        return Math.hypot(at[0] - start[0], at[1] - start[1]) > 2;
    }, "the car did not move with the helm held", 15000);
    await game.tap(fire);  // a second finger, the first still on the helm
    const during = await waitFor((r) => ammo(r.summary)[1] < missiles,
                                 "the fire button fired nothing", 10000);
    await game.lift(1);
    const end = carAt(moving.summary);
    const moved = Math.hypot(end[0] - start[0], end[1] - start[1]);
    expect(ammo(during.summary)[1] === missiles - 1,
           `missiles ${missiles} -> ${ammo(during.summary)[1]}`);
    console.log(`  car moved ${moved.toFixed(1)} m; missiles ${missiles} -> ${missiles - 1}`);
});

await check("market_opens_and_a_purchase_spends", async () => {
    const before = await game.report();
    // The Market button is drawn 48 CSS pixels high on a phone: a tap 18 CSS pixels above its
    // centre, near its top edge, opens it.
    const market = game.centre(find(before.ui, "cvsUi/btnMarket"));
    await game.press(9, {x: market.x, y: market.y - 18});
    await sleep(300);
    await game.lift(9);
    const open = await waitFor((r) => r.summary.paused === "1", "the market did not open", 5000);
    // A shield: it always takes effect (missiles that would not all fit on their button are
    // not offered, and a repair at full health buys nothing).
    const buy = open.ui.find((u) => u.button && u.path.includes("pnlMarket/") &&
                                    u.path.includes("/pnlMarketItem_51_") &&
                                    u.path.endsWith("/btnPurchase"));
    expect(buy, "no purchase button in the market");
    const coins = amounts(open.summary);
    await game.tap(buy);
    const after = await waitFor((r) => amounts(r.summary).some((v, i) => v < coins[i]),
                                "nothing was spent", 5000);
    console.log(`  ${buy.path}: amounts ${coins} -> ${amounts(after.summary)}`);
    // A purchase closes the market.
    await waitFor((r) => r.summary.paused === "0", "the market did not close", 5000);
});

await check("reload_resumes_the_save", async () => {
    await sleep(kAutoSaveSeconds * 1000);
    const before = (await game.report()).summary;
    state.before = before;
    game.opened = Date.now();
    game.lines = [];
    await game.page.reload();
    await game.playing();
    const after = (await game.report()).summary;
    expect(after.district === before.district, `district ${before.district} -> ${after.district}`);
    const behind = Number(before.game_second) - Number(after.game_second);
    expect(behind >= 0 && behind <= kAutoSaveSeconds,
           `game second ${before.game_second} -> ${after.game_second}`);
    expect(after.ammo === before.ammo && after.amounts === before.amounts,
           `counts ${before.ammo} ${before.amounts} -> ${after.ammo} ${after.amounts}`);
    if (screenshot) await game.page.screenshot({path: screenshot});
});

await check("second_browser_process_sees_the_save", async () => {
    await game.page.close();
    await browser.close();
    browser = await launch(profile);
    game = await GamePage.open(browser, url, kPhone);
    await game.playing();
    const after = (await game.report()).summary;
    const before = state.before;
    expect(after.district === before.district && after.ammo === before.ammo &&
           after.amounts === before.amounts,
           `${before.district} ${before.ammo} ${before.amounts} -> ${after.district} ${after.ammo} ${after.amounts}`);
});

await check("offline_start_from_the_cache", async () => {
    // The service worker has cached every file at the first visit.
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                    {timeout: 20000});
    await game.page.setOfflineMode(true);
    game.opened = Date.now();
    await game.page.reload();
    await game.playing();
    const {summary} = await game.report();
    expect(summary.scene === "scnArea", `offline: ${summary.scene}`);
    // Every icon the manifest names (a home screen asks for 192 and 512 pixels) comes from the
    // cache too, at the size the manifest says.
    const icons = await game.page.evaluate(async () => {
        const manifest = await (await fetch("manifest.webmanifest")).json();
        const found = [];
        for (const icon of manifest.icons) {
            const picture = await createImageBitmap(await (await fetch(icon.src)).blob());
            found.push({sizes: icon.sizes, drawn: `${picture.width}x${picture.height}`});
        }
        return found;
    });
    const sizes = icons.map((i) => i.sizes);
    expect(sizes.includes("192x192") && sizes.includes("512x512"), `icons: ${sizes}`);
    for (const i of icons) expect(i.sizes === i.drawn, `an icon of ${i.sizes} is ${i.drawn}`);
    await game.page.setOfflineMode(false);
});

await check("quit_leaves_a_play_again_screen", async () => {
    const {ui} = await game.report();
    await game.tap(find(ui, "cvsUi/btnMenuMain"));
    const menu = await waitFor((r) => r.ui.some((u) => u.text === "Quit Game"), "no Quit Game", 5000);
    await game.tap(menu.ui.find((u) => u.text === "Quit Game"));
    await game.page.waitForFunction(() => document.getElementById("ended").classList.contains("shown"),
                                    {timeout: 10000});
});

await browser.close();
server.close();
fs.rmSync(profile, {recursive: true, force: true});
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
