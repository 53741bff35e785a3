"""The sample-data tool: writes a data folder of placeholder files that the game can run on.

One module per kind of data; images.py writes the pictures of the image catalogue.
"""
