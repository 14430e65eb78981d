// The reference JavaScript client of the hub protocol against the local back end: a guest signs in over REST,
// connects over WebSocket (negotiation skipped, the bearer in the "Authorization" header), creates a lobby, and
// closes. Every "OperationResult" argument and "Event" argument is printed on its own line for the C++ side to
// check; the exit code is 0 only when the connection closed cleanly.
//
//   node hub_interop.js <port> <map guid>
"use strict";

const signalR = require("@microsoft/signalr");

const [port, mapId] = process.argv.slice(2);
const base = `http://127.0.0.1:${port}`;

function fail(message) {
    console.log(`failure ${message}`);
    process.exit(1);
}

async function signIn() {
    const reply = await fetch(`${base}/metagame/api/Auth/GuestLogin`, {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ DeviceId: "interop-device", LanguageCode: "en", ClientPlatformType: 1, ClientVersion: "1" }),
    });
    if (reply.status !== 200) {
        fail(`guest login answered ${reply.status}`);
    }
    const body = await reply.json();
    console.log(`player ${body.Response.PlayerLoginProfile.GlobalPlayerId}`);
    return reply.headers.get("Authorization");
}

async function main() {
    const token = await signIn();
    const connection = new signalR.HubConnectionBuilder()
        .withUrl(`${base}/hubs/multiplayer`, {
            skipNegotiation: true,
            transport: signalR.HttpTransportType.WebSockets,
            headers: { Authorization: `Bearer ${token}` },
        })
        .configureLogging(signalR.LogLevel.Warning)
        .build();

    let loaded;
    const lobbyLoaded = new Promise((resolve) => (loaded = resolve));
    let results = 0;
    connection.on("OperationResult", (result) => {
        results += 1;
        console.log(`result ${JSON.stringify(result)}`);
    });
    connection.on("Event", (bytes) => {
        console.log(`event ${bytes}`);
        loaded();
    });
    const closed = new Promise((resolve) => connection.onclose((error) => resolve(error)));

    await connection.start();
    await connection.invoke("Lobby_Create", {
        options: {
            mapId,
            maximumPlayers: 2,
            visibility: 1,
            mode: 1,
            timePerTurn: 60,
            victoryPoints: 10,
            enableMapHints: false,
            enableCharitySevenRolls: false,
            enableStartingResources: false,
            enableRaids: true,
            enableCulture: true,
            enableLuckySevenRaid: false,
            immunity: 0,
            barbariansDelay: 0,
            mapLongId: 0,
        },
    });
    await lobbyLoaded;
    if (results === 0) {
        fail("no operation result before the completion");
    }
    await connection.stop();
    const error = await closed;
    console.log(`closed ${error ? error.message : "cleanly"}`);
    process.exit(error ? 1 : 0);
}

const deadline = setTimeout(() => fail("no end within 60 seconds"), 60000);
deadline.unref();
main().catch((error) => fail(error && error.message ? error.message : String(error)));
