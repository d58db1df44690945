#!/usr/bin/env python3
"""Tests of the key catalogue tool on a small source tree of its own."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parent / "langkeys.py"


def write(root, relative, text):
    path = root / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


class LangKeysTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.temp.name)
        write(self.root, "tools/langkeys/screen_keys.txt", "# comment\n设置\tbottom bar\n\n")
        write(self.root, "src/ui/Panel.cpp",
              'auto a = lm.GetString("金币不足");\n'
              'constexpr const char* key_score = "分数:";  // lang-key: "分数:"\n'
              'auto b = lm.GetString(u8"带\\"引号\\"");\n'
              'Log::Error("音效资源下标超出范围");\n')
        write(self.root, "assets/Bundle/win/templates/win.json",
              '{"format": 1, "root": {"name": "win", "components": [{"type": "Text", "key": "恭喜获胜！"}],'
              ' "children": [{"name": "A", "components": [{"type": "Image", "key": "not a text"},'
              ' {"type": "LanguageRemoveText", "key": "用时", "removeLast": 1}]},'
              ' {"name": "G", "components": [{"type": "UINoviceGuide", "infos": [{"textKey": "清空桌上所有的牌就能获胜！"}]}]}]}}')
        write(self.root, "assets/Bundle/win/templates/sub/fit.json",
              '{"format": 1, "root": {"name": "f", "components": [{"type": "TextFit", "key": "深层"}]}}')
        write(self.root, "assets/Bundle/win/other.json",
              '{"c": {"type": "Text", "key": "不是模板"}}')

    def tearDown(self):
        self.temp.cleanup()

    def run_tool(self, *extra):
        return subprocess.run([sys.executable, str(TOOL), "--source", str(self.root), *extra],
                              capture_output=True, text=True, encoding="utf-8")

    def catalogue(self):
        return (self.root / "assets/Language/keys.txt").read_text(encoding="utf-8").split("\n")[:-1]

    def test_collects_code_markers_templates_and_the_list_sorted(self):
        (self.root / "assets/Language").mkdir(parents=True)
        self.assertEqual(self.run_tool().returncode, 0)
        self.assertEqual(self.catalogue(), sorted(
            ["设置", "金币不足", "分数:", '带"引号"', "恭喜获胜！", "用时", "清空桌上所有的牌就能获胜！", "深层"]))

    def test_check_fails_while_the_catalogue_lags_and_passes_after_an_update(self):
        (self.root / "assets/Language").mkdir(parents=True)
        self.assertEqual(self.run_tool("--check").returncode, 1)
        self.run_tool()
        self.assertEqual(self.run_tool("--check").returncode, 0)
        write(self.root, "src/ui/More.cpp", 'lm.GetString("新的");\n')
        result = self.run_tool("--check")
        self.assertEqual(result.returncode, 1)
        self.assertIn("+新的", result.stdout)

    def test_tables_report_names_each_table_with_a_missing_or_empty_key(self):
        (self.root / "assets/Language").mkdir(parents=True)
        self.assertEqual(self.run_tool().returncode, 0)
        keys = self.catalogue()
        full = "\ufeff" + "".join('{"key":"%s","value":"x"}\n' % key.replace('"', '\\"') for key in keys)
        write(self.root, "assets/Language/English.json", full)
        write(self.root, "assets/Language/German.json",
              full.replace('{"key":"设置","value":"x"}\n', "").replace('"key":"用时","value":"x"', '"key":"用时","value":""'))
        result = self.run_tool("--check", "--tables")
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("German lacks 2 of %d keys: " % len(keys), result.stdout)
        self.assertIn("设置", result.stdout)
        self.assertIn("用时", result.stdout)
        self.assertNotIn("English lacks", result.stdout)
        write(self.root, "assets/Language/German.json", full)
        result = self.run_tool("--check", "--tables")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("all 2 tables complete", result.stdout)

    def test_a_malformed_template_is_an_error(self):
        write(self.root, "assets/Bundle/win/templates/bad.json", '{"format": 1, ')
        result = self.run_tool()
        self.assertEqual(result.returncode, 2)
        self.assertIn("bad.json", result.stderr)


if __name__ == "__main__":
    unittest.main()
