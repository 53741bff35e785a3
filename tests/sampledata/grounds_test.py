"""The grounds the sample pictures take from the texts written on them: the brightness chosen for a set
of text brightnesses, the colours of a picture kept where its texts already stand out, and the pictures a
small table puts under its labels (a shadow under its own text counted as no text); and the room every
minigame background leaves for the minigame frame, drawn as parts of that frame."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, sys.argv.pop(1))
from sampledata import frame_room, grounds, images, park  # noqa: E402

TABLE = """
class CPanel : Core::CContainer
    child Back sprite image="Images/t/Back.png" size=400,200
    child Badge sprite image="Images/t/Badge.png" pos=500,0 size=40,40
    child Light label font="Fonts/Tahoma_23.bin" text="Light" colour=255,255,160,255 align=2,2 box=200,40
class CDialog : Core::CContainer
    child Panel CPanel pos=100,100
    child Card sprite image="Images/t/Card.png" pos=100,300 size=200,80
    child Shadow label font="Fonts/Tahoma_23.bin" text="Dark" colour=0,0,0,255 align=2,2 box=180,30 pos=100,300
    child Over label font="Fonts/Tahoma_23.bin" text="Dark" colour=255,255,255,255 align=2,2 box=160,30 pos=100,300 depth=1
    child Note sprite image="Images/t/Note.png" pos=0,-300 size=200,80
    child NoteLight sprite image="Images/t/Note.png" blend=1 pos=0,-300 size=200,80 opacity=0
    child Ink label font="Fonts/Tahoma_23.bin" text="Ink" colour=20,20,20,255 align=2,2 box=100,30 pos=0,-300 depth=1
    child Top sprite image="Images/t/Top.png" pos=0,-300 size=100,30 depth=2
class CLevel : Core::CContainer
    child Pearl sprite image="Images/t/Pearl.png" size=52,52
    child Grey sprite image="Images/t/Pearl.png" colour=128,128,128,255 size=52,52 opacity=0 depth=1
    child Glow sprite image="Images/t/Glow.png" colour=255,0,0,255 size=52,52 depth=1
    child Number label font="Fonts/Tahoma_23.bin" text="2" colour=0,0,0,255 align=2,2 box=33,37 depth=4
"""


class GroundBrightness(unittest.TestCase):
    def test_a_colours_brightness_is_the_light_it_gives(self):
        # a grey is as bright as its value; pure red gives the light of a mid grey (a red text on a mid
        # ground reads by its hue only), pure blue that of a dark one, yellow nearly that of white
        for grey in (0, 28, 128, 226, 255):
            self.assertAlmostEqual(grounds.luma((grey, grey, grey)), grey, delta=0.5)
        self.assertAlmostEqual(grounds.luma((255, 0, 0)), 127, delta=1.5)
        self.assertAlmostEqual(grounds.luma((0, 0, 255)), 76, delta=1.5)
        self.assertGreater(grounds.luma((255, 255, 0)), 240)

    def test_a_colour_is_brought_to_a_brightness_in_its_own_hue(self):
        for rgb, target in (((255, 0, 0), 28), ((119, 143, 177), 60), ((64, 44, 50), 200), ((20, 90, 40), 140)):
            with self.subTest(rgb=rgb, target=target):
                made = grounds.at_brightness(rgb, target)
                self.assertAlmostEqual(grounds.luma(made), target, delta=1.5)
                if target < grounds.luma(rgb):
                    self.assertEqual(sorted(range(3), key=lambda i: rgb[i]), sorted(range(3), key=lambda i: made[i]))

    def test_the_ground_lies_farthest_from_every_text(self):
        cases = [
            ({255}, 95),  # light texts: a dark ground, far enough below them
            ({208, 255}, 48),
            ({100}, grounds.LIGHTEST),  # a mid text: the side farther from it
            ({0}, 160),  # dark texts: a light ground
            ({20, 54}, 214),
            ({150}, grounds.DARKEST),
            ({0, 254}, 127.0),  # both: between them
            # no ground stands out from them all: the one that serves most of them (a pop-up's white
            # and yellow captions over its red hint)
            ({54, 190, 255}, 30),
            ({54, 190, 209, 255}, 30),
        ]
        for texts, expected in cases:
            with self.subTest(texts=sorted(texts)):
                self.assertEqual(grounds.ground_brightness(texts), expected)

    def test_a_picture_whose_texts_stand_out_keeps_its_colours(self):
        dark = (40, 40, 60)
        self.assertEqual(grounds.ground_colours("x", dark, (58, 58, 87), texts={255}), (dark, (58, 58, 87)))

    def test_under_light_texts_a_kept_picture_has_its_inner_shape_darker_than_its_fill(self):
        # a mid blue, a tutorial scroll's: white stands out from it, not as well from its lighter ellipse
        fill, shape = grounds.ground_colours("x", (76, 99, 174), (110, 143, 252), texts={255})
        self.assertEqual(fill, (76, 99, 174))
        self.assertLess(grounds.luma(shape), grounds.luma(fill) - grounds.SHAPE_STEP)
        self.assertGreater(shape[2], shape[0], "the hue is kept")

    def test_a_picture_added_over_itself_under_a_text_stands_out_once_and_twice(self):
        for base in ((90, 80, 140), (164, 165, 131)):
            with self.subTest(base=base):
                fill, shape = grounds.ground_colours("x", base, grounds.at_brightness(base, 200), texts={208},
                                                     layers=2)
                self.assertLess(2 * grounds.luma(shape), 208 - grounds.STANDS_OUT)

    def test_a_pale_picture_under_light_text_turns_dark_in_its_own_hue(self):
        fill, shape = grounds.ground_colours("x", (170, 200, 190), (246, 255, 255), texts={217})
        self.assertLess(abs(grounds.luma(fill) - (217 - grounds.FAR_ENOUGH)), 1.5)
        self.assertLess(grounds.luma(shape), 217 - grounds.STANDS_OUT)
        self.assertGreater(grounds.luma(shape), grounds.luma(fill))
        self.assertGreater(fill[1], fill[0], "the hue is kept")

    def test_a_scattered_picture_keeps_its_hue_no_lighter_than_the_caption_less_its_margin(self):
        caption = grounds.luma((70, 210, 247))
        for pale in ((150, 190, 210), (210, 240, 250)):
            with self.subTest(pale=pale):
                fill, _ = grounds.ground_colours("Scenes/Clutter/i_lamp_1.png", pale, pale)
                self.assertAlmostEqual(grounds.luma(fill), caption - grounds.READS_ON, delta=1.5)
                self.assertGreater(fill[2], fill[0], "the hue is kept")
        dark = ((90, 60, 50), (130, 87, 72))
        self.assertEqual(grounds.ground_colours("Scenes/Clutter/i_cup_1.png", *dark), dark)

    def test_a_scene_background_stands_back_from_the_caption_written_over_it(self):
        pale = ((150, 190, 210), (210, 240, 250))
        caption = grounds.luma((70, 210, 247))
        for colour in grounds.ground_colours("Scenes/Hall/background.png", *pale):
            self.assertGreaterEqual(abs(grounds.luma(colour) - caption), grounds.STANDS_OUT)
        for path in ("Scenes/Hall/i_lamp.png", "Scenes/Map/Images/background.png"):
            with self.subTest(path=path):
                self.assertEqual(grounds.ground_colours(path, *pale), pale, "no caption is written there")


    def test_the_texts_the_code_writes_on_the_four_elements_cards_stand_out(self):
        # the base elements' white names, the made elements' dark brown ones, both on a pale card
        pale = (236, 220, 230)
        for path, text in (("Images/Minigames/FourElements/Earth.png", 255),
                           ("Images/Minigames/FourElements/Steam.png", grounds.luma((72, 31, 12)))):
            with self.subTest(path=path):
                fill, shape = grounds.ground_colours(path, pale, pale)
                for colour in (fill, shape):
                    self.assertGreaterEqual(abs(grounds.luma(colour) - text), grounds.STANDS_OUT)

    def test_a_picture_under_small_print_takes_the_farthest_ground(self):
        # white stands out from this green by STANDS_OUT, but not enough for thin letters
        path = "Images/Minigames/MiniGameScreen/MinigameUiCenterPanel.png"
        fill, shape = grounds.ground_colours(path, (100, 120, 70), (145, 174, 101), texts={255})
        self.assertAlmostEqual(grounds.luma(fill), grounds.DARKEST, delta=1)
        self.assertGreater(grounds.luma(shape), grounds.luma(fill), "the shape still shows")
        self.assertGreater(fill[1], fill[2], "the hue is kept")

    def test_the_pictures_of_several_kinds_of_text_have_a_ground_for_each_of_their_bands(self):
        # no one ground serves the red hints with the yellow and gold captions: the middle rows of the
        # pop-up, where the hints stand, stand out from red and white, the rows above and below from
        # yellow, gold and white; the upgrade panel's back has a band for the price of a new look near its
        # top and one for the castle panel's prices, which the code writes low on it, red or white
        for path in ("Images/ui/PopUpWindow.png", "Images/UpgradeScreen/UpgradeWindowBack.png"):
            texts, _ = grounds.text_brightness()[path]
            kind = grounds.RED if path.endswith("PopUpWindow.png") else grounds.YELLOW
            self.assertIn(round(grounds.luma(kind)), texts)
            bands, without = grounds.band_colours(path, (73, 105, 150), (106, 152, 217))
            named = [(colours, entry[2]) for (_, _, colours), entry in zip(bands, grounds.BANDS[path][0])]
            for colours, band in named + [(without, grounds.BANDS[path][1])]:
                for colour in colours:
                    for text in band:
                        self.assertGreaterEqual(abs(grounds.luma(colour) - text), grounds.STANDS_OUT,
                                                (path, colour, text))
            edges = [edge for top, bottom, _ in bands for edge in (top, bottom)]
            self.assertEqual(edges, sorted(edges), "the bands lie apart, top to bottom")
        castle = grounds.BANDS[grounds.CASTLE_PRICES[0]][0][1]
        self.assertLessEqual(castle[0], 0.77)
        self.assertGreaterEqual(castle[1], 0.86)
        self.assertLessEqual(grounds.CASTLE_PRICES[1], castle[2])
        self.assertIsNone(grounds.band_colours("Images/ui/Empty.png", (73, 105, 150), (106, 152, 217)))

    def test_the_castle_prices_read_where_they_cross_their_looks_frame(self):
        # the castle panel writes each look's price under the look, white or red while the player cannot
        # pay it, across the bottom edge of the look's frame (a border round a clear middle): every pixel
        # the frame draws under the price's box stands out from both, the rest of the border keeps its gold
        frame = "Images/UpgradeScreen/UpgradeWindow.png"
        _, classes = grounds._read_classes(grounds.ANIMS)
        items = grounds._flatten(classes["CCastleUpgradeListButton"], classes, 0.0, 0.0, 1.0, 1.0, 0, [])
        sprite = next(i for i in items if i[0] == "sprite" and i[1] == frame)
        price = next(i for i in items if i[0] == "label" and i[8] == "50")
        width, height = next((w, h) for path, w, h in park.FRAMES if path == frame)
        rows = list(park.frame_rows(width, height, frame))
        sx, sy = width / sprite[4], height / sprite[5]
        left, top = sprite[2] - sprite[4] / 2, sprite[3] - sprite[5] / 2
        crossed, dim = 0, []
        for y in range(height):
            for x in range(width):
                cx, cy = left + (x + 0.5) / sx, top + (y + 0.5) / sy
                if rows[y][x * 4 + 3] == 0 or abs(cx - price[2]) * 2 > price[4] or abs(cy - price[3]) * 2 > price[5]:
                    continue
                crossed += 1
                ground = grounds.luma(tuple(rows[y][x * 4:x * 4 + 3]))
                if any(abs(ground - text) < grounds.STANDS_OUT for text in grounds.CASTLE_PRICES[1]):
                    dim.append((x, y, round(ground)))
        self.assertGreater(crossed, 0, "the price no longer crosses the frame")
        self.assertEqual(dim[:3], [], "the price does not stand out from the frame there (x, y, brightness)")
        self.assertEqual(rows[height // 2][0:4], park.FRAME_COLOUR, "the frame's sides keep their gold")

    def test_powers_background_is_no_ground_of_the_name_on_its_start_item(self):
        texts, _ = grounds.text_brightness()["Images/Minigames/Power/powerpuzzleBack.png"]
        self.assertEqual(texts, {255})


class TextBrightness(unittest.TestCase):
    def test_the_pictures_under_each_label_of_the_tables(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "t.anim"), "w", encoding="utf-8") as f:
                f.write(TABLE)
            found = grounds.text_brightness(folder)
        # the panel's label lies on its back, in the panel and where the dialog places the panel
        self.assertEqual(found["Images/t/Back.png"], ({round(grounds.luma((255, 255, 160)))}, 1))
        self.assertNotIn("Images/t/Badge.png", found, "a picture beside the text is no ground")
        self.assertEqual(found["Images/t/Card.png"], ({255}, 1), "the shadow under the white text is no text")
        self.assertEqual(found["Images/t/Note.png"], ({20}, 2), "the note's light is the note added over it")
        self.assertNotIn("Images/t/Top.png", found, "a picture over the text is no ground")

    def test_a_picture_drawn_dimmed_under_a_dark_text_stays_light_enough_dimmed_too(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "t.anim"), "w", encoding="utf-8") as f:
                f.write(TABLE)
            tints = grounds.darkest_tints(folder)
        self.assertAlmostEqual(tints["Images/t/Pearl.png"], 128 / 255)
        self.assertNotIn("Images/t/Glow.png", tints, "a coloured tint is no dimmed copy")
        self.assertNotIn("Images/t/Back.png", tints)
        # the sample's own disabled level button: its pearl dimmed to half reads under its black number
        path = "Images/Minigames/PuzzlesScreen/MinigamesPearl.png"
        for colour in grounds.ground_colours(path, (150, 163, 94), (200, 210, 150)):
            self.assertGreaterEqual(grounds.luma(colour) * 128 / 255, grounds.STANDS_OUT)


class FrameRoom(unittest.TestCase):
    """What a minigame background paints for the frame drawn over it stands where the frame's pieces stand
    and in their look: the quest list's back wholly under the quest board, set in a panel like the left
    one; the room the counts rise through a raised part of the left panel, in its colours, standing on its
    top edge; nothing a player would take for a flat panel of its own beside them."""

    # The frame's pieces in design pixels (left, top, right, bottom), to the screen's bottom edge: the
    # quest board's frame (242 x 224 round 1340, 937) and the left panel (244 x 224 round 346, 937).
    QUEST_BOARD = (1219, 825, 1461, 1050)
    LEFT_PANEL = (224, 825, 468, 1050)
    # The left panel and the column above it, up to the screen's top edge.
    ABOVE_LEFT_PANEL = (224, 0, 468, 1050)
    LEFT_PANEL_PICTURE = ("Images/Market/MarketWindowTop2.png", 244, 224)

    def test_every_background_paints_its_rooms_as_parts_of_the_frame(self):
        path, width, height = self.LEFT_PANEL_PICTURE
        panel_rows = list(images.picture_rows(path, width, height, 1, False))
        panel_edge = tuple(panel_rows[height // 2][0:3])
        width, height = frame_room.SCREEN
        for background in sorted(frame_room.BACKGROUNDS):
            plain = list(images.picture_rows(background, width, height, 1, False))
            painted = list(frame_room.with_room(background, width, height, plain, False,
                                                images._colour(background)))
            changed = {}
            for y, (a, b) in enumerate(zip(plain, painted)):
                if a != b:
                    changed[y] = [x for x in range(width) if a[x * 3:x * 3 + 3] != b[x * 3:x * 3 + 3]]
            self.assertTrue(changed, background)
            beside = [(x, y) for y, xs in changed.items() for x in xs
                      if not any(left <= x < right and top <= y < bottom
                                 for left, top, right, bottom in (self.QUEST_BOARD, self.ABOVE_LEFT_PANEL))]
            self.assertEqual(beside[:3], [], "%s: painted beside the frame's pieces" % background)
            left, top, right, _ = self.LEFT_PANEL
            # The raised panel stands on the left panel's top edge, no gap between them, and its sides are
            # the left panel's edge.
            raised = [y for y in changed if y < top and any(left <= x < right for x in changed[y])]
            self.assertTrue(raised, background)
            self.assertEqual(max(raised), top - 1, "%s: the raised panel stops above the left panel" % background)
            # The quest list's back is set in a panel of the same kind, its sides the left panel's edge.
            for y in range(self.QUEST_BOARD[1] + 10, self.QUEST_BOARD[3], 37):
                for x in (self.QUEST_BOARD[0], self.QUEST_BOARD[2] - 1):
                    self.assertEqual(tuple(painted[y][x * 3:x * 3 + 3]), panel_edge,
                                     "%s: the quest list's back at %d, %d is not set in a panel" % (background, x, y))
            # (Power's background keeps its own ground under its hint, which cuts into the panel's right.)
            sides = (left,) if background in frame_room.KEEP else (left, right - 1)
            for y in range(min(raised) + 40, top, 7):
                for x in sides:
                    self.assertEqual(tuple(painted[y][x * 3:x * 3 + 3]), panel_edge,
                                     "%s: the raised panel's side at %d, %d is not the left panel's edge"
                                     % (background, x, y))



class PlaceholderNames(unittest.TestCase):
    # Pictures the game shows in states that their file names contradict: the puzzle selection's closed
    # shell stands over every minigame at rest, the open ones (which open under the pointer) and the locked.
    SHOWN_EITHER_WAY = [("Images/Minigames/PuzzlesScreen/ShellClosed.png", 276, 252, 2)]
    STATE_WORDS = ("CLOSED", "OPEN", "LOCKED", "UNLOCKED")

    def test_a_placeholders_written_name_tells_no_state_it_is_not_in(self):
        for path, width, height, mode in self.SHOWN_EITHER_WAY:
            label = images._label(path, width, height, mode == 2)
            written = label[0] if label else ""
            for word in self.STATE_WORDS:
                self.assertNotIn(word, written, "%s reads %r, shown open and locked alike" % (path, written))


if __name__ == "__main__":
    unittest.main()
