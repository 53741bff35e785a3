"""The walking character's lines of the sample park map: the talk points of the walker's waypoint graph
("data/pointsData.xml", keyed by point name) with their texts, and the special keys he uses while
walking, while clearing an obstacle and in the map tutorial. The clips named here exist for every
camera (tools/sampledata/writers/SampleParkWalkers.cpp writes them)."""

from .xmlfile import element

# point (or special key), [(action id, [(text id, text, clip name)])]
POINT_LINES = [
    ("Library", [(1, [("Points.Library_1", "The library: books, dust and secrets.", "talk")]),
                 (2, [("Points.Library_2", "Somebody left the lamp on again.", "laughing")])]),
    ("Fountain", [(1, [("Points.Fountain_1", "Make a wish, then find it!", "fist_pump")])]),
    ("Point_162", [(1, [("Points.Point_162_1", "A quiet corner of the park.", "")])]),
    ("WALKING", [(1, [("Points.Walking_1", "What a lovely day.", "")]),
                 (2, [("Points.Walking_2", "So much to fix up!", "")]),
                 (3, [("Points.Walking_3", "La la la...", "")])]),
    ("Clearing debris", [(1, [("Points.Debris_1", "Nearly done here!", "")])]),
    ("tutorial_1", [(1, [("Points.Tutorial_1a", "Hello! I look after this park.", "basic"),
                         ("Points.Tutorial_1b", "Let me show you around.", "")])]),
    ("tutorial_2", [(1, [("Points.Tutorial_2", "I'll clear that at once!", "")])]),
    ("tutorial_3", [(1, [("Points.Tutorial_3", "Follow me to the library.", "")])]),
    ("tutorial_4", [(1, [("Points.Tutorial_4", "Here we are.", "basic")])]),
]

TEXTS = [(text_id, text) for _, actions in POINT_LINES for _, lines in actions for text_id, text, _ in lines]


def point_elements():
    points = []
    for name, actions in POINT_LINES:
        action_elements = []
        for action_id, lines in actions:
            line_elements = [element("Line", [("LocalizedTextId", text_id), ("animationName", clip)])
                             for text_id, _, clip in lines]
            action_elements.append(element("Action", [("id", action_id), ("priority", 1)],
                                           children=line_elements))
        points.append(element("Point", [("name", name)], children=[element("Actions", children=action_elements)]))
    return points
