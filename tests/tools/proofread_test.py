"""The tour's checks of texts that shrink beside their siblings or leave a word alone on their last line."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools" / "tour")]
sys.dont_write_bytecode = True

import proofread


def node(depth, text="", cls="Label", font_size=0, shrink=1, lines=None):
    lines = text.split("\n") if lines is None else lines
    return {"class": cls, "name": "", "text": text, "lines": len(lines), "fontSize": font_size, "shrink": shrink,
            "lineTexts": lines, "box": [0, 0, 100, 50], "depth": depth}


def menu(shrinks):
    """A screen with a list of buttons, each with a label of size 50 that its button shrinks as far as given."""
    nodes = [node(0, cls="Scene"), node(1, cls="Node")]
    for index, shrink in enumerate(shrinks):
        nodes += [node(2, cls="Button"), node(3, f"Item {index}", font_size=50, shrink=shrink)]
    return nodes


class ShrunkTest(unittest.TestCase):
    def test_a_label_on_one_of_a_row_of_buttons_that_shrinks_far_below_the_others(self):
        cases = [([1, 1, 1], []), ([1, 0.6, 1], ["'Item 1' is shrunk to 60% of the size of 'Item 0'"]),
                 ([0.8, 0.62, 0.8], []), ([0.8, 0.59, 0.8], ["'Item 1' is shrunk to 74% of the size of 'Item 0'"])]
        for shrinks, found in cases:
            self.assertEqual(list(proofread.shrunk(menu(shrinks), None)), found, shrinks)

    def test_texts_of_other_sizes_or_under_other_grandparents_are_no_siblings(self):
        title_and_text = [node(0, cls="Scene"), node(1, cls="Sprite"), node(2, "A long title", font_size=52, shrink=0.5),
                          node(2, "Body", font_size=30)]
        self.assertEqual(list(proofread.shrunk(title_and_text, None)), [])
        apart = [node(0, cls="Scene"), node(1, cls="Node"), node(2, cls="Button"), node(3, "Yes", font_size=40),
                 node(1, cls="Node"), node(2, cls="Button"), node(3, "Not now", font_size=40, shrink=0.5)]
        self.assertEqual(list(proofread.shrunk(apart, None)), [])


class LoneWordsTest(unittest.TestCase):
    def test_a_paragraph_that_the_width_wraps_to_leave_one_short_word_on_its_last_line(self):
        cases = [(["Aucune vidéo pour le moment. Réessaie plus ", "tard."], True),
                 (["Gagne des niveaux pour obtenir plus de ", "pièces\xa0!"], True),
                 (["Nenhum vídeo disponível ", "agora.", "Tente mais tarde."], True),  # Not the last paragraph.
                 (["Aucune vidéo pour le moment. Réessaie ", "plus tard."], False),
                 (["Encha o carrinho dourado de moedas ", "extraordinárias"], False),
                 (["COMING ", "SOON"], False),  # Two words on two lines are balanced.
                 (["Finish the", "previous city"], False),
                 (["Vamos", "lá!"], False),  # Its writer broke it there.
                 (["LEVEL 7"], False)]
        for lines, found in cases:
            breaks = [line.endswith(" ") for line in lines[:-1]]
            text = "".join(line + ("" if wrapped else "\n") for line, wrapped in zip(lines, breaks)) + lines[-1]
            self.assertEqual(bool(list(proofread.lone_words([node(0, text, lines=lines)]))), found, lines)


if __name__ == "__main__":
    unittest.main()
