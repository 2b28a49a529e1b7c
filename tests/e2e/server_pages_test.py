#!/usr/bin/env python3
"""The local game server's handling of bad input and of its admin page,
spoken to directly over HTTPS (run by CTest as e2e_server_pages)."""

import json
import os
import re
import ssl
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.parse
import urllib.request

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COMMON = {"platform_type": "2", "app_version": "1.0.0", "os_version": "14.000000"}


class ServerPagesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = tempfile.TemporaryDirectory(prefix="coralune-pages-")
        cls.process = subprocess.Popen(
            [sys.executable, os.path.join(REPO, "server", "coralune_server.py"), "--data", cls.data.name,
             "--clock", "1767225600", "--control"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        cls.info = json.loads(cls.process.stdout.readline())
        cls.tls = ssl.create_default_context(cafile=cls.info["ca"])
        with open(cls.info["admin_token_file"]) as f:
            cls.token = f.read().strip()

    @classmethod
    def tearDownClass(cls):
        cls.process.stdin.close()
        cls.process.wait(timeout=10)
        cls.process.stdout.close()
        cls.data.cleanup()

    def post(self, path, body, headers=None):
        request = urllib.request.Request(self.info["game_url"].rstrip("/") + path, data=body, headers=headers or {})
        try:
            with urllib.request.urlopen(request, context=self.tls, timeout=10) as answer:
                return answer.status, json.loads(answer.read())
        except urllib.error.HTTPError as error:
            return error.code, json.loads(error.read())

    def page(self, fields):
        return self.post("/page_route.php", urllib.parse.urlencode(fields).encode("utf-8"))[1]

    def state(self, member_id):
        self.process.stdin.write(json.dumps({"cmd": "state", "member_id": member_id}) + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())["state"]

    def new_account(self):
        answer = self.page(dict(COMMON, page="sign_up", name="Umi", m_l="2"))
        self.assertEqual(answer["exception"], 0)
        return dict(COMMON, member_id=str(answer["member_id"]), code=answer["code"]), answer

    def test_bad_input_gets_an_error_answer_and_changes_nothing(self):
        account, _ = self.new_account()
        before = self.state(int(account["member_id"]))
        buy = dict(account, page="fish_insert", fish_no="1", kind_type="0", spend_gold="10", spend_diamond="0",
                   spend_gold_ticket="0", buy_count="1", c_w_b_i="1")
        cases = {
            "malformed form": b"page=fish_insert&%zz&&=",
            "not UTF-8": b"page=fish_insert&name=\xff\xfe",
            "unknown page": urllib.parse.urlencode(dict(account, page="free_diamonds")).encode(),
            "huge field": urllib.parse.urlencode(dict(buy, c_w_b_i="1" * 5000)).encode(),
            "wrong type": urllib.parse.urlencode(dict(buy, buy_count="two")).encode(),
            "number out of range": urllib.parse.urlencode(dict(buy, buy_count="99999999999")).encode(),
            "field sent twice": urllib.parse.urlencode(buy).encode() + b"&buy_count=2",
            "SQL in a field": urllib.parse.urlencode(dict(buy, c_w_b_i="1; DROP TABLE fish")).encode(),
            "no platform": urllib.parse.urlencode({k: v for k, v in buy.items() if k != "platform_type"}).encode(),
        }
        for name, body in cases.items():
            with self.subTest(name):
                status, answer = self.post("/page_route.php", body)
                self.assertEqual(status, 200)
                self.assertEqual(answer["exception"], 1)
                self.assertTrue(answer["exception_message"])
        status, answer = self.post("/page_route.php", b"x" * (70 * 1024))
        self.assertEqual(answer["exception"], 1)
        self.assertEqual(self.state(int(account["member_id"])), before)

    def test_a_refused_command_leaves_no_part_of_its_writes(self):
        account, _ = self.new_account()
        member_id = int(account["member_id"])
        buy = dict(account, page="fish_insert", fish_no="1", kind_type="0", spend_gold="10", spend_diamond="0",
                   spend_gold_ticket="0", buy_count="2", c_w_b_i="1")
        self.assertEqual(self.page(buy)["exception"], 0)
        fish = self.state(member_id)["fish"]
        before = self.state(member_id)
        # The first fish of the list sells, the second is not the player's: nothing is sold.
        sale = dict(account, page="fishes_delete", c_w_b_i="1")
        sale.update({"sfs_no_%d" % fish[0]["id"]: "1", "sfs_sprice_%d" % fish[0]["id"]: "1",
                     "sfs_kind_%d" % fish[0]["id"]: "0", "sfs_no_999999": "1"})
        self.assertEqual(self.page(sale)["exception"], 1)
        self.assertEqual(self.state(member_id), before)

    def test_rewards_and_help_follow_the_server_s_own_rules(self):
        account, _ = self.new_account()
        member_id = int(account["member_id"])
        reward = dict(account, page="reward", reward_id="1", reward_gold="500", reward_diamond="0",
                      reward_experience="20")
        # The amounts are the packaged list's: other amounts are refused.
        self.assertEqual(self.page(dict(reward, reward_gold="50000"))["exception"], 1)
        answer = self.page(reward)
        self.assertEqual(answer["exception"], 0)
        # 20 experience reach level 3: the answer carries the level-up and its two bonuses.
        self.assertEqual((answer["gold"], answer["total_experience"]), (1000 + 500 + 2 * 100, 20))
        self.assertIn("challenge_levelup", answer)
        self.assertEqual(self.page(reward)["exception"], 1)  # once only
        # Coin help only for a player who has nothing left to play with.
        self.assertEqual(self.page(dict(account, page="help_gold"))["exception"], 1)
        self.assertEqual(self.state(member_id)["member"]["gold"], 1700)
        # Cleaning experience is bounded by the dirt there was: a clean aquarium gives none.
        clean = dict(account, page="close_clean_mode", start_exp="20", total_experience="30", c_w_b_i="1", m_c="0",
                     d_e_g_c="0", d_d_g_c="0")
        self.assertEqual(self.page(clean)["exception"], 1)
        self.assertEqual(self.page(dict(clean, total_experience="20"))["exception"], 0)
        self.assertEqual(self.state(member_id)["member"]["total_experience"], 20)

    def test_owning_aquariums_clears_their_challenges(self):
        account, answer = self.new_account()
        member_id = int(account["member_id"])
        own_two = 93  # "Own 2 aquariums" in the packaged list
        self.assertNotIn("mca_ids_0", answer)
        self.admin(action="present", member_id=member_id, title="Diamonds", diamond=100)
        present = self.state(member_id)["infos"][-1]["id"]
        self.page(dict(account, page="receive_present", receive_present_info_id=str(present)))
        bought = self.page(dict(account, page="buy_waterbox", spend_gold="0", spend_diamond="100"))
        self.assertEqual(bought["exception"], 0)
        self.assertEqual(bought["pca_ids_0"], own_two)
        sign_in = dict(account, page="sign_in", s_code=answer["s_code"], m_l="2", favo_l_latest_id="0")
        signed_in = self.page(sign_in)
        self.assertEqual(signed_in["mca_ids_0"], own_two)
        self.assertNotIn("mca_ids_1", signed_in)
        self.assertNotIn("mra_ids_0", signed_in)
        reward = dict(account, page="reward", reward_id=str(own_two), reward_gold="300", reward_diamond="0",
                      reward_experience="10")
        self.assertEqual(self.page(reward)["exception"], 0)
        self.assertEqual(self.page(sign_in)["mra_ids_0"], own_two)

    def test_a_search_by_code_finds_the_player_of_that_code(self):
        _, umi_answer = self.new_account()
        sora, _ = self.new_account()
        self.assertRegex(umi_answer["friend_code"], r"^[0-9]{8}$")
        found = self.page(dict(sora, page="friend_search", search_code=umi_answer["friend_code"]))
        self.assertEqual(found["friend_search_0"]["friend_search_member_id"], umi_answer["member_id"])
        self.assertNotIn("friend_search_1", found)
        self.assertNotIn("friend_search_0", self.page(dict(sora, page="friend_search", search_code="x' OR '1'='1")))
        randomly = self.page(dict(sora, page="friend_search", search_random=""))
        self.assertIn("friend_search_0", randomly)
        self.assertNotEqual(randomly["friend_search_0"]["friend_search_member_id"], int(sora["member_id"]))

    def admin(self, **fields):
        self.process.stdin.write(json.dumps(dict(fields, cmd="admin")) + "\n")
        self.process.stdin.flush()
        self.assertTrue(json.loads(self.process.stdout.readline())["ok"])

    def test_the_login_bonus_comes_with_the_first_launch_of_a_day(self):
        account, answer = self.new_account()
        self.assertEqual(answer["login_count"], 1)
        sign_in = dict(account, page="sign_in", s_code=answer["s_code"], m_l="2", favo_l_latest_id="0")
        signed_in = self.page(sign_in)
        self.assertNotIn("login_count", signed_in)
        # The restore password is shown again, though it is not stored in the clear.
        self.assertEqual(signed_in["extend_code"], answer["extend_code"])
        reload = dict(account, page="reload", m_l="2", favo_l_latest_id="0")
        self.assertNotIn("login_count", self.page(reload))
        self.admin(action="clock", time=1767225600 + 86400)
        try:
            # A game left open overnight gets the next day's bonus with its reload.
            next_day = self.page(reload)
            self.assertEqual(next_day["login_count"], 2)
            bonuses = [row for row in next_day.values() if isinstance(row, dict) and row.get("info_type") == 9]
            self.assertEqual(sorted((row["info_bridge_login_bonus_rank"], row["info_bridge_login_bonus_count"])
                                    for row in bonuses), [(1, 1), (1, 2)])
        finally:
            self.admin(action="clock", time=1767225600)

    def test_dirt_and_drops_come_with_time_and_go_with_cleaning(self):
        account, _ = self.new_account()
        member_id = int(account["member_id"])
        buy = dict(account, page="fish_insert", fish_no="1", kind_type="0", spend_gold="10", spend_diamond="0",
                   spend_gold_ticket="0", buy_count="1", c_w_b_i="1")
        self.assertEqual(self.page(buy)["exception"], 0)
        reload = dict(account, page="reload", m_l="2", favo_l_latest_id="0")
        self.admin(action="clock", time=1767225600 + 5 * 3600)
        try:
            box = self.page(reload)["waterbox_0"]
            self.assertEqual((box["m_c"], box["d_e_c"]), (2, 4))
            clean = dict(account, page="close_clean_mode", start_exp="0", total_experience="6", c_w_b_i="1", m_c="0",
                         d_e_g_c="4", d_d_g_c="0")
            # More stars than lie in the aquarium are refused, and nothing changes.
            before = self.state(member_id)
            self.assertEqual(self.page(dict(clean, d_e_g_c="5"))["exception"], 1)
            self.assertEqual(self.state(member_id), before)
            self.assertEqual(self.page(clean)["exception"], 0)
            stored = self.state(member_id)
            self.assertEqual((stored["waterboxes"][0]["moss_count"], stored["waterboxes"][0]["drop_exp"]), (0, 0))
            self.assertEqual(stored["member"]["total_experience"], 6)
        finally:
            self.admin(action="clock", time=1767225600)

    def test_a_share_brings_one_present_a_day(self):
        account, _ = self.new_account()
        answer = self.page(dict(account, page="tweet"))
        self.assertEqual(answer["t_b_s"], 1)
        presents = [row for row in answer.values() if isinstance(row, dict) and row.get("info_type") == 10]
        self.assertEqual(len(presents), 1)
        self.assertEqual(presents[0]["info_bridge_present_diamond"], 1)
        self.assertNotIn("t_b_s", self.page(dict(account, page="tweet")))
        received = self.page(dict(account, page="receive_present", receive_present_info_id=str(presents[0]["info_id"])))
        self.assertEqual(received["diamond"], 11)

    def test_friend_requests_are_declined_withdrawn_approved_and_deleted(self):
        umi, _ = self.new_account()
        sora, sora_answer = self.new_account()
        umi_id, sora_id = int(umi["member_id"]), int(sora["member_id"])

        def request():
            return self.page(dict(umi, page="friend_request", friend_request_member_id=str(sora_id)))

        def statuses(member_id):
            return sorted((row["other_id"], row["status"]) for row in self.state(member_id)["friends"])

        self.assertEqual(request()["exception"], 0)
        self.assertEqual(request()["exception"], 1)  # only one request at a time
        self.assertEqual(statuses(sora_id), [(umi_id, 2)])
        self.assertEqual(self.page(dict(sora, page="friend_approval_ng", friend_member_id=str(umi_id)))["exception"], 0)
        self.assertEqual((statuses(umi_id), statuses(sora_id)), ([], []))

        answer = request()
        self.assertEqual(answer["friend_0"]["status"], 1)
        withdraw = dict(umi, page="friend_request_delete", friend_id=str(answer["friend_0"]["friend_id"]))
        self.assertEqual(self.page(withdraw)["delete_friend_ids_0"], answer["friend_0"]["friend_id"])
        self.assertEqual(statuses(sora_id), [])
        # Nobody can withdraw a request that is not theirs.
        self.assertEqual(self.page(withdraw)["exception"], 1)

        # A visit of someone who is no friend is only a look.
        visit = self.page(dict(umi, page="visit_friend", friend_member_id=str(sora_id)))
        self.assertEqual((visit["exception"], visit["member_not_control"], visit["name"]), (0, 1, "Umi"))

        request()
        notice = [info["id"] for info in self.state(sora_id)["infos"] if info["type"] == 1][0]
        approval = self.page(dict(sora, page="friend_approval_ok", friend_member_id=str(umi_id), info_id=str(notice)))
        self.assertEqual((approval["friend_0"]["friend_member_id"], approval["friend_0"]["status"]), (umi_id, 3))
        self.assertEqual(approval["read_info_ids_0"], notice)
        self.assertEqual((statuses(umi_id), statuses(sora_id)), ([(sora_id, 3)], [(umi_id, 3)]))
        self.assertNotIn("member_not_control", self.page(dict(umi, page="visit_friend", friend_member_id=str(sora_id))))
        friend_id = self.state(umi_id)["friends"][0]["id"]
        self.assertEqual(self.page(dict(umi, page="friend_delete", friend_id=str(friend_id)))["delete_friend_ids_0"],
                         friend_id)
        self.assertEqual((statuses(umi_id), statuses(sora_id)), ([], []))
        reload = self.page(dict(umi, page="reload", m_l="2", favo_l_latest_id="0"))
        self.assertEqual((reload["fdtc"], reload["fdtmc"]), (1, 5))

    def test_the_admin_page_needs_loopback_and_the_token(self):
        body = b"action=maintenance"
        self.assertEqual(self.post("/admin", body)[0], 403)
        self.assertEqual(self.post("/admin", body, {"Coralune-Admin-Token": "0" * 32})[0], 403)
        account, _ = self.new_account()
        reload = dict(account, page="reload", m_l="2", favo_l_latest_id="0")
        self.assertEqual(self.page(reload)["exception"], 0)
        self.assertEqual(self.post("/admin", body, {"Coralune-Admin-Token": self.token}), (200, {"exception": 0}))
        self.assertEqual(self.page(reload)["exception"], 2)
        self.assertEqual(self.post("/admin", b"action=normal", {"Coralune-Admin-Token": self.token})[0], 200)
        self.assertEqual(self.page(reload)["exception"], 0)
        self.assertEqual(self.post("/admin", b"action=nonsense", {"Coralune-Admin-Token": self.token})[0], 400)

    def test_edit_mode_keeps_the_light_the_storage_flag_and_the_fish_sizes(self):
        account, _ = self.new_account()
        member_id = int(account["member_id"])
        buy = dict(account, page="fish_insert", fish_no="1", kind_type="0", spend_gold="10", spend_diamond="0",
                   spend_gold_ticket="0", buy_count="1", c_w_b_i="1")
        fish_id = self.page(buy)["fish_0"]["fish_id"]
        sync = dict(account, page="change_waterbox_status_and_fish", w_l_d_l="2", w_b_f="0", w_s_w_i="1")
        sync["fish_%d_scale_type" % fish_id] = "2"
        answer = self.page(sync)
        self.assertEqual(answer["exception"], 0)
        self.assertEqual((answer["waterbox_0"]["w_l_d_l"], answer["waterbox_0"]["w_b_f"]), (2, 0))
        self.assertEqual(answer["fish_0"]["fish_scale_type"], 2)
        before = self.state(member_id)
        for name, change in (("another player's aquarium", {"w_s_w_i": "2"}),
                             ("a fish that is not the player's", {"fish_999999_scale_type": "1"}),
                             ("a move to an aquarium the player lacks", {"fish_%d_destination_waterbox_id" % fish_id: "5"})):
            with self.subTest(name):
                self.assertEqual(self.page(dict(sync, **change))["exception"], 1)
                self.assertEqual(self.state(member_id), before)

    def picture(self, path, method="POST"):
        request = urllib.request.Request(self.info["image_url"] + path, data=b"" if method == "POST" else None,
                                         method=method)
        try:
            with urllib.request.urlopen(request, context=self.tls, timeout=10) as answer:
                return answer.status, answer.read()
        except urllib.error.HTTPError as error:
            return error.code, b""

    def test_the_image_server_hands_out_only_the_listed_sheets(self):
        package = os.path.join(REPO, "Resources", "images", "common")
        for art, family, name in (("hd", "fish", "sheet_fish_neontetra_g.png"), ("sd", "fish", "sheet_fish_neontetra_g.png"),
                                  ("hd", "item", "sheet_item_stone.png"), ("sd", "item", "sheet_item_stone.png")):
            with self.subTest(art=art, name=name):
                status, body = self.picture("/image/%s/%s/%s" % (art, family, name))
                self.assertEqual(status, 200)
                with open(os.path.join(package, art, family, name), "rb") as f:
                    self.assertEqual(body, f.read())
        for path in ("/image/hd/fish/sheet_fish_neontetra.png",  # only its gold sheet is listed
                     "/image/hd/fish/sheet_fish_glassfish_p.png",  # a species without any row
                     "/image/hd/item/sheet_fish_neontetra_g.png",  # a fish sheet under items
                     "/image/xd/fish/sheet_fish_neontetra_g.png",
                     "/image/hd/fish/../item/sheet_item_stone.png",
                     "/image/hd/fish/%2e%2e%2fsheet_item_stone.png",
                     "/etc/passwd"):
            with self.subTest(path=path):
                self.assertEqual(self.picture(path)[0], 404)
        self.assertEqual(self.picture("/image/hd/fish/sheet_fish_neontetra_g.png", "GET")[0], 405)

    def test_secrets_are_not_stored_in_the_clear(self):
        _, answer = self.new_account()
        with open(os.path.join(self.data.name, "coralune.sqlite3"), "rb") as f:
            database = f.read()
        for key in ("code", "s_code", "extend_code"):
            self.assertNotIn(answer[key].encode(), database, key)
        wal = os.path.join(self.data.name, "coralune.sqlite3-wal")
        if os.path.exists(wal):
            with open(wal, "rb") as f:
                journal = f.read()
            for key in ("code", "s_code", "extend_code"):
                self.assertNotIn(answer[key].encode(), journal, key)


class ServerScriptTest(unittest.TestCase):
    def test_scripts_server_prints_the_settings_and_serves_until_stopped(self):
        with tempfile.TemporaryDirectory(prefix="coralune-script-") as data:
            script = subprocess.Popen([os.path.join(REPO, "scripts", "server"), "--data", data, "--clock", "1767225600"],
                                      stdout=subprocess.PIPE, text=True)
            try:
                settings = {}
                for line in script.stdout:
                    if line.startswith("export "):
                        name, _, value = line[len("export "):].strip().partition("=")
                        settings[name] = value
                    if len(settings) == 3:
                        break
                self.assertEqual(sorted(settings), ["CORALUNE_CA_BUNDLE", "CORALUNE_GAME_SERVER_URL",
                                                    "CORALUNE_IMAGE_SERVER_URL"])
                tls = ssl.create_default_context(cafile=settings["CORALUNE_CA_BUNDLE"])
                body = urllib.parse.urlencode(dict(COMMON, page="check_online")).encode()
                request = urllib.request.Request(settings["CORALUNE_GAME_SERVER_URL"] + "page_route.php", data=body)
                with urllib.request.urlopen(request, context=tls, timeout=10) as answer:
                    self.assertEqual(json.loads(answer.read()), {"download_no": 0, "exception": 0})
                self.assertTrue(os.path.exists(os.path.join(data, "coralune.sqlite3")))
            finally:
                script.terminate()
                script.wait(timeout=10)
                script.stdout.close()
            # The servers went with the script.
            with self.assertRaises(OSError):
                urllib.request.urlopen(request, context=tls, timeout=5)


class SessionStartTest(unittest.TestCase):
    """--session-start and --seed, as the played session starts the server."""

    def start(self, folder, *extra):
        process = subprocess.Popen(
            [sys.executable, os.path.join(REPO, "server", "coralune_server.py"), "--data", folder, "--clock",
             "1767225600", "--seed", "7", "--session-start", "--control", *extra],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.addCleanup(process.wait, 10)
        self.addCleanup(process.stdout.close)
        self.addCleanup(process.stdin.close)
        info = json.loads(process.stdout.readline())
        return process, info, ssl.create_default_context(cafile=info["ca"])

    @staticmethod
    def state(process, member_id):
        process.stdin.write(json.dumps({"cmd": "state", "member_id": member_id}) + "\n")
        process.stdin.flush()
        return json.loads(process.stdout.readline())["state"]

    def assert_present_and_neighbour(self, process, member_id):
        """The present of diamonds in the new account's mailbox, and someone to find: the neighbour, made with the
        first account only."""
        infos = self.state(process, member_id)["infos"]
        self.assertEqual([info_row["diamond"] for info_row in infos if info_row["type"] == 30], [100])
        self.assertEqual(self.state(process, member_id + 1)["member"]["name"], "Sora")

    def sign_up(self, info, tls, name):
        body = urllib.parse.urlencode(dict(COMMON, page="sign_up", name=name, m_l="2")).encode("utf-8")
        request = urllib.request.Request(info["game_url"].rstrip("/") + "/page_route.php", data=body)
        with urllib.request.urlopen(request, context=tls, timeout=10) as answer:
            return json.loads(answer.read())

    def test_a_new_account_starts_past_the_tutorial_and_shown_codes_repeat_with_the_seed(self):
        answers = []
        for run in range(2):
            with self.subTest(run=run), tempfile.TemporaryDirectory(prefix="coralune-start-") as folder:
                process, info, tls = self.start(folder)
                answer = self.sign_up(info, tls, "Hana")
                answers.append(answer)
                self.assertEqual(answer["member_event_bit"] & 1, 1)
                fish = [value for key, value in answer.items() if re.fullmatch(r"fish_[0-9]+", key)]
                items = [value for key, value in answer.items() if re.fullmatch(r"item_[0-9]+", key)]
                self.assertEqual(len(fish), 2)
                self.assertEqual(len(items), 1)
                self.assert_present_and_neighbour(process, answer["member_id"])
                second = self.sign_up(info, tls, "Umi")
                self.assertEqual(second["member_id"], answer["member_id"] + 2)
                process.stdin.close()
        self.assertEqual(answers[0]["friend_code"], answers[1]["friend_code"])
        self.assertEqual(answers[0]["extend_code"], answers[1]["extend_code"])
        # Account codes and secrets stay random.
        self.assertNotEqual(answers[0]["code"], answers[1]["code"])
        self.assertNotEqual(answers[0]["s_code"], answers[1]["s_code"])

    def test_with_the_tour_a_new_account_keeps_the_tutorial_and_gets_the_present_and_the_neighbour(self):
        with tempfile.TemporaryDirectory(prefix="coralune-tour-") as folder:
            process, info, tls = self.start(folder, "--session-tour")
            answer = self.sign_up(info, tls, "Hana")
            self.assertEqual(answer["member_event_bit"] & 1, 0)
            self.assertFalse([key for key in answer if re.fullmatch(r"(fish|item)_[0-9]+", key)])
            self.assert_present_and_neighbour(process, answer["member_id"])
            process.stdin.close()


if __name__ == "__main__":
    unittest.main()
